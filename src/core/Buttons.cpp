/*
 * Gives clips the behaviour of buttons: a press sets the look and starts a watch, and the release
 * ends it and decides about haptics and action. One watch serves the whole group, so a new press
 * ends the one before.
 */
#include "core/Buttons.h"

#include "core/Haptics.h"

namespace tirvo {

PressLook dimTo(double pressed, double atRest)
{
    return [=](const Clip& button, bool down) { button.setAlpha(down ? pressed : atRest); };
}

PressLook dimOther(const Clip& highlight, double pressed)
{
    return [=](const Clip&, bool down) { highlight.setAlpha(down ? pressed : 0); };
}

PressLook shrink()
{
    return [](const Clip& button, bool down) {
        if (down)
            button.animate({.scale = 0.85}, strongOut(30));
        else
            button.animate({.scale = 1}, backOut(60));
    };
}

void Buttons::add(const Clip& button, Action action, ButtonManner manner)
{
    const Button added{button, std::move(action), std::move(manner)};
    m_buttons += added;
    // The handler holds its own copy, so it does not depend on the entry's place in the list.
    button.onPress([this, added](auto&) { press(added); });
}

void Buttons::clear()
{
    m_watch.stop();
    // Buttons whose clip is gone are dropped first, so no look is applied to them.
    m_buttons.removeIf([](const Button& button) { return !button.clip; });
    for (const Button& button : std::as_const(m_buttons))
        fire(button.manner.look, button.clip, false);
}

void Buttons::press(const Button& button)
{
    // Asked at the press, not again at the release; a button without a condition is ready.
    if (button.manner.ready && !button.manner.ready())
        return;
    clear();
    m_haptics.Vibrate(Haptic::Selection);
    fire(button.manner.look, button.clip, true);
    m_watch.start([this, button](const PointerEvent& event) { release(button, event.target); });
}

void Buttons::release(const Button& button, const Clip& target)
{
    using enum ButtonManner::Impact;
    const ButtonManner& manner = button.manner;
    const bool acts = manner.acts == ButtonManner::Acts::Anywhere || button.clip.contains(target);

    // Comes before the action, which may then set a look of its own that stays.
    clear();
    if (manner.impact == OnAnyRelease || (manner.impact == OnAction && acts))
        m_haptics.Vibrate(Haptic::Impact);
    if (acts)
        fire(button.action);
}

} // namespace tirvo
