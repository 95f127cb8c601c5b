#pragma once

namespace tirvo {

struct CoreRoom;

/// Scanning, buying, orders and receipts.
struct ShopRoom
{
    explicit ShopRoom(CoreRoom& core);
};

} // namespace tirvo
