/*
 * Turns a press into a tap by watching the pointer until it is released or strays too far.
 */
#include "device/desktop/Taps.h"

#include <QLineF>

namespace tirvo {
namespace {

constexpr double PressedAlpha = 0.15;

} // namespace

void Taps::bind(const Clip& button, Action action)
{
    button.onPress([this, action = std::move(action)](const PointerEvent& event) {
        press(event.current, action);
    });
}

void Taps::press(const Clip& button, const Action& action)
{
    const Clip highlight = button.find("highlight");
    highlight.setAlpha(PressedAlpha);

    const auto released = [button, highlight, action](const PointerEvent& event) {
        // The highlight goes out before the action, which may destroy the button. A release on a
        // child of the button counts too.
        highlight.setAlpha(0);
        if (button.contains(event.target))
            action();
    };
    const auto moved = [this, highlight, start = m_input.pointer()] {
        // Measured straight from the press: 20 across and 20 down is 28.3 and still a tap, 25 and
        // 20 is 32 and ends it. Coming back does not revive the tap.
        if (QLineF(start, m_input.pointer()).length() > TapSlop) {
            highlight.setAlpha(0);
            m_watch.stop();
        }
    };
    m_watch.start(released, moved);
}

} // namespace tirvo
