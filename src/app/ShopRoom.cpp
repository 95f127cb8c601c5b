#include "app/ShopRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

ShopRoom::ShopRoom(CoreRoom& core)
    : receipt(core.screenKit, core.root["receipt"], core.member, core.theming, core.closeButton),
      review(core.popupKit, core.server, core.pictures, core.dialogs, core.member),
      award(core.popupKit, core.pictures), howTo(core.popupKit),
      stamp(core.screenKit, core.root["order"], core.pictures, core.phone.clock, award),
      lookup(core.screenKit, core.scrambler, core.dialogs, core.closeButton, receipt, review),
      order(core.screenKit, core.root["order"], core.member, core.popups, stamp, lookup),
      buying(core, product),
      scanner(core.screenKit, core.root["qr"], core.firstScreen,
              {core.phone.scanner, core.phone.permissions, core.device,
               core.phone.system.facts().resolution.width()},
              {receipt, review, product, core.popups, core.dialogs, core.web, core.push})
{}

} // namespace tirvo
