/*
 * Joins the cart, the choice of branch, the pickup and the checkout into one chain, each step
 * being given the earlier pieces it needs. The ways back, from a tapped cart line to the product
 * popup and from a logged-out member to the basket, run through signals. The caller keeps
 * `product`; a handler holds it by reference, so it must outlive that handler.
 */
#include "app/Buying.h"

#include "app/CoreRoom.h"
#include "shop/ScannedProduct.h"

namespace tirvo {

Buying::Buying(CoreRoom& core, ScannedProduct& product)
    : directions(core.web, core.settings.directions),
      packSizes(core.popupKit, core.touch, core.metrics, core.pictures, core.member, branch),
      branches(core.popupKit, core.touch, core.metrics, core.locator, directions, branch),
      icon(core.screenKit, core.root["iconbasket"], cart),
      cartPanel(core.screenKit, core.root["cart"], core.root["cartcoverall"], cart, icon,
                core.pictures, core.shop, branch),
      pickup(core.screenKit, core.root["ship.grouppick"], core.phone.clock, core.dialogs,
             core.locator, core.popups, branches, directions),
      checkout(core.screenKit, core.root["ship"], core.root["shipcoverall"], icon, core.shop,
               pickup),
      sender(core.screenKit, core.dialogs, core.popups, core.member, cart, checkout),
      basket(core.root["overimg"], core.metrics, cart, icon, cartPanel, checkout),
      productPopup(core.popupKit, core.operations, core.pictures, core.locator, core.member,
                   core.shop, product, branch, basket)
{
    // The line's two codes and its `PopVar` are set before `PopOn`, so that they are in place when
    // the popup opens. Any other field of `product` goes back to its default.
    cartPanel.lineTapped.add([&core, &product](const CartLine& line) {
        product = {.PRO_B = line.CartPRO_B, .PRO_P = line.CartPRO_P};
        core.popups.PopVar = line.CartPopVar;
        core.popups.PopOn(PopupId::Product);
    });
    cartPanel.checkedOut.add([this] { checkout.SHIP_ON(); });

    core.layout.barsPlaced.add([this] {
        icon.layOut();
        cartPanel.CARTResize();
        checkout.SHIPResize();
    });
    core.member.loggedOut.add([this, &core] {
        basket.abandon();
        core.popups.PopOff();
    });
}

} // namespace tirvo
