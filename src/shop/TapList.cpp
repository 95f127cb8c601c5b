/*
 * Treats each press as the start of a drag and decides at the release whether it was a tap.
 * `press()` lights the touched part and hands the scroller a release handler, which puts the light
 * out, runs the tap's action if there was one, and then reports to the caller.
 */
#include "shop/TapList.h"

namespace tirvo {

PressLook showing(const QList<Clip>& layers)
{
    return [layers](const Clip&, bool pressed) {
        for (const Clip& layer : layers)
            layer.setVisible(pressed);
    };
}

TapList::TapList(Touch& touch, const Haptics& haptics, const Clip& list, double CLICKLIMIT,
                 Tolerance tolerance)
    : m_touch(touch), m_haptics(haptics), m_list(list), CLICKLIMIT(CLICKLIMIT),
      m_tolerance(tolerance), m_scroller(touch, list)
{}

void TapList::press(Scroller::Range range, const std::optional<ListTap>& tap,
                    std::function<void(bool)> released)
{
    // A part still lit from an earlier press is put out before `m_pressed` is replaced, or nothing
    // would remember to do it.
    lightOff();
    m_pressed = tap;
    if (tap) {
        m_haptics.Vibrate(Haptic::Selection);
        fire(tap->look, tap->area, true);
    }
    m_scroller.grab(range, [this, tap, released = std::move(released)](const PointerEvent& event) {
        const bool tapped = tap && tap->area.contains(event.target) && stayedPut();
        lightOff();
        if (tapped) {
            m_haptics.Vibrate(tap->tick);
            fire(tap->action);
        }
        released(tapped);
    });
}

void TapList::lightOff()
{
    // The exchange empties `m_pressed`, so a second call does nothing and every path that ends a
    // press may call this.
    if (const auto pressed = std::exchange(m_pressed, std::nullopt))
        fire(pressed->look, pressed->area, false);
}

void TapList::letGo()
{
    lightOff();
    m_scroller.letGo();
}

void TapList::rest(const SettleRule& rule) const
{
    const Slide slide = rule.slideFrom(m_list.y(), 0);
    m_list.animate({.y = slide.y}, slide.motion);
}

bool TapList::stayedPut() const
{
    // Only vertical movement counts. With a limit of 10, a move of exactly 10 is a tap under
    // `UpTo` but not under `Below`.
    const double moved = std::abs(m_touch.dy());
    return m_tolerance == Tolerance::UpTo ? moved <= CLICKLIMIT : moved < CLICKLIMIT;
}

} // namespace tirvo
