/*
 * Drags a list with the finger and slides it to a resting y afterwards: `grab` starts the drag and
 * the watch, `settle` asks the rule for the slide and animates it, and `letGo` breaks off without
 * one.
 */
#include "core/Scroller.h"

#include "core/Metrics.h"

#include <algorithm>

namespace tirvo {

SettleRule SettleRule::ofScreen(const Metrics& m, double height)
{
    const Glide glide{.test = m.MUL, .travel = m.MUL};
    return {.top = m.top(),
            .bottom = -height - m.GAPTOP + (m.H - m.barOnStage()) - m.H / 10,
            .fits = height < m.room(),
            .down = glide,
            .up = glide};
}

Slide SettleRule::slideFrom(double y, double dy) const
{
    constexpr Motion Gliding = strongOut(60);
    constexpr Motion Springing = backOut(30);
    const double d = std::abs(dy);

    if (whenPulled && y > top)
        return *whenPulled;
    if (fits)
        return {topWhenFits.value_or(top), Springing};
    // With top 0, y -300 and a test and travel of 2, a finger's 100 down glides to -100, while 200
    // would pass the top and springs back to 0.
    if (dy > 0) {
        if (y + d * down.test <= down.limit.value_or(top))
            return {y + d * down.travel + down.extra, Gliding};
        return {top, Springing};
    }
    if (y - d * up.test >= up.limit.value_or(bottom))
        return {y - d * up.travel - up.extra, Gliding};
    return {bottom, Springing};
}

void Scroller::grab(Range range, PointerHandler released, Action moved)
{
    m_list.stopAnimation();
    m_touch.notePress();
    // The list's own y widens the range, so that one standing past an end does not jump when
    // grabbed.
    const auto [from, to] = std::minmax({range.highest, range.lowest, m_list.y()});
    m_list.startDrag({m_list.x(), from, 0, to - from});
    m_watch.start(std::move(released), std::move(moved));
}

void Scroller::letGo()
{
    m_watch.stop();
    m_list.stopDrag();
}

void Scroller::settle(const SettleRule& rule, Action done)
{
    m_watch.ignoreMoves();
    const Slide slide = rule.slideFrom(m_list.y(), m_touch.dy());
    m_list.animate({.y = slide.y}, slide.motion, std::move(done));
}

} // namespace tirvo
