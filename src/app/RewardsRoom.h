#pragma once

#include "rewards/ShelfScreen.h"

namespace tirvo {

struct CoreRoom;

/// Coupons, badges, news and stores.
struct RewardsRoom
{
    explicit RewardsRoom(CoreRoom& core);

    ShelfScreen shelf;
};

} // namespace tirvo
