#pragma once

#include "device/NativeViews.h"
#include "device/desktop/Taps.h"
#include "display/Stage.h"

namespace tirvo {

/// A library view that lies above the app for as long as this object lives.
class Overlay : public Clip
{
public:
    Overlay(Stage& stage, const QString& view);
    ~Overlay() { remove(); }
    Q_DISABLE_COPY_MOVE(Overlay)
};

/// An overlay made from the view `Modal`, which takes every press and key until it is closed.
class ModalSheet : public NativeView
{
protected:
    ModalSheet(Stage& stage, const QString& view);

    /// Leaves the stage at once, and then tells the owner, who may destroy it.
    template <typename Callback, typename... Values>
    void close(const Callback& callback, Values... values)
    {
        m_view.hide();
        fire(callback, values...);
    }

    Stage& m_stage;
    Overlay m_view;
    Taps m_taps;
};

} // namespace tirvo
