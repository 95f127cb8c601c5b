#pragma once

#include "shop/ScannedProduct.h"
#include "shop/Scanner.h"
#include "shop/Slip.h"

namespace tirvo {

struct CoreRoom;

/// Scanning, buying, orders and receipts.
struct ShopRoom
{
    explicit ShopRoom(CoreRoom& core);

    Slip slip;
    ScannedProduct product;
    Scanner scanner;
};

} // namespace tirvo
