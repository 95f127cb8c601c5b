/*
 * Builds the shop's pieces along the way that a purchase takes. `cart` and `branch` are not in the
 * constructor's list, yet they are ready in time, since the header declares them first and they
 * build themselves by default. `basket` brings the cart, its icon, its panel and the checkout
 * together for `product`. The scanner is given both `codes` and `product`, so either can take over
 * from a scan.
 */
#include "app/ShopRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

// `receipt` and `codes` are used again by `lookup`, which `order` takes together with `stamp`; so
// the last group must be built after the other two.
ShopRoom::ShopRoom(CoreRoom& core)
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
      basket(core.root["overimg"], core.metrics, core.member, cart, icon, cartPanel, checkout),
      product(core.popupKit, core.operations, core.pictures, core.locator, core.member, core.shop,
              branch, basket),

      receipt(core.screenKit, core.root["receipt"], core.member, core.theming, core.closeButton),
      review(core.popupKit, core.server, core.pictures, core.dialogs, core.member),
      codes(core.screenKit, core.dialogs, receipt, review),
      scanner(core.screenKit, core.root["qr"], core.firstScreen,
              {core.phone.scanner, core.phone.permissions, core.device,
               core.phone.system.facts().resolution.width()},
              {codes, product, core.web, core.push}),

      award(core.popupKit, core.pictures), howTo(core.popupKit),
      stamp(core.screenKit, core.root["order"], core.pictures, core.dialogs, core.phone.clock,
            award),
      lookup(core.screenKit, core.scrambler, core.dialogs, core.closeButton, receipt, codes),
      order(core.screenKit, core.root["order"], core.member, core.popups, stamp, lookup)
{
    // A signal, because `cartPanel` is built before `product` and cannot be given it. The tapped
    // line opens the same popup that the scanner is given.
    cartPanel.lineTapped.add([this](const ScannedProduct& line) { product.open(line); });
    core.layout.barsPlaced.add([this] {
        icon.layOut();
        cartPanel.CARTResize();
        checkout.SHIPResize();
    });
}

} // namespace tirvo
