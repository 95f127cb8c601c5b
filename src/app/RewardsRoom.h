#pragma once

#include "rewards/BadgePopup.h"
#include "rewards/BadgeScreen.h"
#include "rewards/FeedScreen.h"
#include "rewards/ShelfScreen.h"

namespace tirvo {

struct CoreRoom;

/// Coupons, badges, news and stores.
struct RewardsRoom
{
    explicit RewardsRoom(CoreRoom& core);

    BadgeScreen badge;
    BadgePopup badgePopup;
    ShelfScreen shelf;
    FeedScreen feed;
};

} // namespace tirvo
