#pragma once

#include "app/Buying.h"
#include "shop/AwardPopup.h"
#include "shop/HowToPopup.h"
#include "shop/OrderLookup.h"
#include "shop/OrderScreen.h"
#include "shop/ReceiptScreen.h"
#include "shop/ScannedProduct.h"
#include "shop/Scanner.h"
#include "shop/ServiceReviewPopup.h"
#include "shop/StampCard.h"

namespace tirvo {

struct CoreRoom;

/// Scanning, buying, orders and receipts.
struct ShopRoom
{
    explicit ShopRoom(CoreRoom& core);

    ReceiptScreen receipt;
    ServiceReviewPopup review;
    AwardPopup award;
    HowToPopup howTo;
    StampCard stamp;
    OrderLookup lookup;
    OrderScreen order;

    ScannedProduct product;
    Buying buying;
    Scanner scanner;
};

} // namespace tirvo
