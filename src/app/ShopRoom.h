#pragma once

#include "shop/AwardPopup.h"
#include "shop/Basket.h"
#include "shop/BasketIcon.h"
#include "shop/BranchPopup.h"
#include "shop/Cart.h"
#include "shop/CartPanel.h"
#include "shop/CheckoutPanel.h"
#include "shop/CodeLookup.h"
#include "shop/Directions.h"
#include "shop/HowToPopup.h"
#include "shop/OrderLookup.h"
#include "shop/OrderScreen.h"
#include "shop/OrderSender.h"
#include "shop/PackSizePopup.h"
#include "shop/PickupGroup.h"
#include "shop/ProductPopup.h"
#include "shop/ReceiptScreen.h"
#include "shop/Scanner.h"
#include "shop/ServiceReviewPopup.h"
#include "shop/StampCard.h"

namespace tirvo {

struct CoreRoom;

/// Scanning, buying, orders and receipts.
struct ShopRoom
{
    explicit ShopRoom(CoreRoom& core);

    // From a product, through the cart and the checkout, to an order.
    Cart cart;
    ChosenBranch branch;
    Directions directions;
    PackSizePopup packSizes;
    BranchPopup branches;
    BasketIcon icon;
    CartPanel cartPanel;
    PickupGroup pickup;
    CheckoutPanel checkout;
    OrderSender sender;
    Basket basket;
    ProductPopup product;

    // From a code to its receipt or its product.
    ReceiptScreen receipt;
    ServiceReviewPopup review;
    CodeLookup codes;
    Scanner scanner;

    // What has been ordered, and the stamps for it.
    AwardPopup award;
    HowToPopup howTo;
    StampCard stamp;
    OrderLookup lookup;
    OrderScreen order;
};

} // namespace tirvo
