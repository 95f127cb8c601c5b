#pragma once

#include "core/Touch.h"

namespace tirvo {

class Metrics;

/// A slide of a list to another y.
struct Slide
{
    double y;
    Motion motion;

    bool operator==(const Slide&) const = default;
};

/// Where a list goes when it is let go: on by as far as the finger came, or, when that would pass
/// an end, back to that end. The lists differ only in these numbers.
struct SettleRule
{
    /// How a glide in one direction follows from the finger's distance d.
    struct Glide
    {
        double test = 1;   ///< it is allowed while y ± d × test keeps to the limit
        double travel = 1; ///< it ends at y ± (d × travel + extra)
        double extra = 0;
        std::optional<double> limit; ///< the end itself, unless given
    };

    double top = 0;
    double bottom = 0;
    bool fits = false;                 ///< the list is shorter than its room
    std::optional<double> topWhenFits; ///< `top`, unless given
    std::optional<Slide> whenPulled;   ///< comes before all else while the list is below `top`
    Glide down;
    Glide up;

    /// The rule of most screens, for content of that height in stage pixels.
    static SettleRule ofScreen(const Metrics& metrics, double height);

    Slide slideFrom(double y, double dy) const;
};

/// The vertical drag of a screen or a list, and its settling afterwards.
class Scroller
{
public:
    /// The y that the list may be dragged between. Where it stands now is always allowed.
    struct Range
    {
        double highest;
        double lowest;
    };

    Scroller(Touch& touch, const Clip& list) : m_touch(touch), m_list(list), m_watch(touch.input())
    {}

    /// From a press: stops the list's animation and drags it until the release.
    void grab(Range range, PointerHandler released, Action moved = {});
    /// Ends this list's drag, if it has one, without a release.
    void letGo();
    void settle(const SettleRule& rule, Action done = {});

private:
    Touch& m_touch;
    Clip m_list;
    PointerWatch m_watch;
};

} // namespace tirvo
