#pragma once

#include "core/Buttons.h"
#include "core/Haptics.h"
#include "core/Scroller.h"

namespace tirvo {

/// A part of a list that can be tapped.
struct ListTap
{
    Clip area;
    PressLook look;
    Action action;
    Haptic tick = Haptic::Impact; ///< comes before the action
};

/// A look that shows these layers while the finger is down.
PressLook showing(const QList<Clip>& layers);

/// A list in which every press starts a drag, and turns out to be a tap if the finger stays put.
class TapList
{
public:
    /// How far the finger of a tap may move, against `CLICKLIMIT`.
    enum class Tolerance { UpTo, Below };

    TapList(Touch& touch, const Haptics& haptics, const Clip& list, double CLICKLIMIT,
            Tolerance tolerance);

    /// From a press, on something that can be tapped or not. `released` runs after a tap's action.
    void press(Scroller::Range range, const std::optional<ListTap>& tap,
               std::function<void(bool tapped)> released);
    void lightOff();
    /// Ends a press without a release.
    void letGo();

    /// Glides on after a drag.
    void settle(const SettleRule& rule) { m_scroller.settle(rule); }
    /// Only brings the list back between its ends.
    void rest(const SettleRule& rule) const;

private:
    bool stayedPut() const;

    Touch& m_touch;
    const Haptics& m_haptics;
    Clip m_list;
    double CLICKLIMIT;
    Tolerance m_tolerance;
    Scroller m_scroller;
    std::optional<ListTap> m_pressed;
};

} // namespace tirvo
