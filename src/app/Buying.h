#pragma once

#include "shop/Basket.h"
#include "shop/BasketIcon.h"
#include "shop/BranchPopup.h"
#include "shop/Cart.h"
#include "shop/CartPanel.h"
#include "shop/CheckoutPanel.h"
#include "shop/Directions.h"
#include "shop/OrderSender.h"
#include "shop/PackSizePopup.h"
#include "shop/PickupGroup.h"
#include "shop/ProductPopup.h"

namespace tirvo {

struct CoreRoom;

/// The shop's road from a scanned product, through the cart and the checkout, to an order.
struct Buying
{
    Buying(CoreRoom& core, ScannedProduct& product);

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
    ProductPopup productPopup;
};

} // namespace tirvo
