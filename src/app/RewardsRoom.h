/*
 * Holds the rewards screens with their helpers, built from top to bottom in the order declared.
 */
#pragma once

#include "rewards/BadgePopup.h"
#include "rewards/BadgeScreen.h"
#include "rewards/CouponQr.h"
#include "rewards/CouponScreen.h"
#include "rewards/FeedScreen.h"
#include "rewards/Redeeming.h"
#include "rewards/ShelfScreen.h"
#include "rewards/StoreLocationsScreen.h"
#include "rewards/StoreMap.h"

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
    // This and `couponQr` must stay above `coupons`, whose constructor takes both.
    Redeeming redeeming;
    CouponQr couponQr;
    CouponScreen coupons;
    // Must stay above `stores`, which is given it.
    StoreMap storeMap;
    StoreLocationsScreen stores;
};

} // namespace tirvo
