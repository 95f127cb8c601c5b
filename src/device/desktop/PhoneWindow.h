#pragma once

#include "display/Lifetime.h"
#include "display/Pacer.h"
#include "display/StageWindow.h"

namespace tirvo {

/// The phone in a window that fits the screen, running in real time. Ctrl+R turns it and
/// Ctrl+wheel pinches.
class PhoneWindow : public StageWindow
{
public:
    /// `pointed` hears the pointer's place, from -1 to 1 each way.
    PhoneWindow(Stage& stage, std::function<void(QPointF)> pointed);

    /// Chooses the software renderer where there is no GPU. Call it before any window is made.
    static void chooseRenderer();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Stage& m_stage;
    std::function<void(QPointF)> m_pointed;
    Pacer m_pacer;
    Timer m_pinchEnd;
};

} // namespace tirvo
