#pragma once

namespace tirvo {

/// The server's menu list may hold other numbers too; no screen answers to those.
enum class ScreenId : int {
    None = -1,
    Card = 3,
    Orders = 6,
    Staff = 7,
    Coupons = 8,
    Badges = 9,
    Settings = 10,
    Feed = 11,
    Shelf = 12,
    Receipt = 42,
    Profile = 100,
    Stores = 999,
};

/// What fills the area between the two bars. A screen is made once and never destroyed: it slides
/// in and out, and is rebuilt in place.
class Screen
{
public:
    virtual ~Screen() = default;

    virtual void enter() = 0;
    /// Runs whenever the screens are closed, whether this one is open or not.
    virtual void leave() = 0;
    /// Runs in each layout pass after the hand-over, whether this one is open or not.
    virtual void layOut() = 0;
};

} // namespace tirvo
