#pragma once

#include "display/Clip.h"
#include "display/Ticker.h"

#include <QQmlComponent>
#include <QQmlIncubator>

namespace tirvo {

class Scene;

/// A library view in the making: its files are read on another thread, and then its items are made
/// in a part of each frame.
class GradualView
{
public:
    GradualView(Scene& scene, Ticker& ticker, const QString& name,
                std::function<void(const Clip&)> made);

private:
    void step();

    Scene& m_scene;
    std::function<void(const Clip&)> m_made;
    QQmlComponent m_component;
    QQmlIncubationController m_controller;
    QQmlIncubator m_incubator;
    Timer m_steps;
};

} // namespace tirvo
