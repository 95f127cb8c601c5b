/*
 * Keeps one on/off state and shows it by the knob's position and the fill's opacity, either at
 * once or by a slide.
 */
#include "account/OnOffSwitch.h"

#include "core/Haptics.h"
#include "core/Operations.h"

namespace tirvo {
namespace {

constexpr Motion Flipping = strongOut(30);

Pose knobPose(bool on)
{
    return {.x = on ? -41 : -119};
}

Pose fillPose(bool on)
{
    return {.alpha = on ? 1 : 0};
}

} // namespace

OnOffSwitch::OnOffSwitch(const Clip& view, const Haptics& haptics, const Operations& operations)
    : m_haptics(haptics), m_operations(operations), activebg(view["activebg"]), btn(view["btn"])
{
    view["btnarea"].onPress([this](auto&) { SWdown(); });
}

void OnOffSwitch::SWadd(bool state, const QString& callbackName)
{
    sta = state;
    func = callbackName;
    // A slide still running would carry the knob away from the pose set next.
    btn.stopAnimation();
    btn.set(knobPose(sta));
    activebg.stopAnimation();
    activebg.set(fillPose(sta));
}

void OnOffSwitch::slideTo(bool state)
{
    // The state changes before the slide ends, so a press midway turns it back.
    if (std::exchange(sta, state) == state)
        return;
    btn.animate(knobPose(sta), Flipping);
    activebg.animate(fillPose(sta), Flipping);
}

void OnOffSwitch::SWdown()
{
    m_haptics.Vibrate(Haptic::Selection);
    slideTo(!sta);
    // Runs after the flip, so the operation receives the new state.
    m_operations.run(func, {sta ? "1" : "0"});
}

} // namespace tirvo
