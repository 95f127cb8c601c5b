/*
 * Builds the screens for coupons, badges, news and stores from core's pieces. It adds no handlers
 * of its own: the pieces are linked only by what their constructors are given.
 */
#include "app/RewardsRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

// Helpers come before their users: `redeeming` and `couponQr` before `coupons`, `storeMap` before
// `stores`, and `badge` before its popup.
RewardsRoom::RewardsRoom(CoreRoom& core)
    : badge(core.screenKit, core.root["badge"], core.pictures, core.popups),
      badgePopup(core.popupKit, badge, core.server, core.pictures, core.tilt),
      shelf(core.screenKit, core.root["shelf"]),
      feed(core.screenKit, core.root["feed"], core.pictures, core.closeButton),
      redeeming(core.screenKit, core.dialogs),
      couponQr(core.stage.ticker(), core.phone.clock, core.popups, core.dialogs, core.scrambler,
               core.member, core.language),
      coupons(core.screenKit, core.root["coupon"], core.phone.clock, core.pictures, redeeming,
              couponQr),
      storeMap(core.phone.maps, core.phone.permissions, core.dialogs, core.stage.ticker(),
               core.language, core.haptics),
      stores(core.screenKit, core.root["maploc"], storeMap,
             {.covers = {core.root["coverall"], core.root["covermain"], core.root["cartcoverall"],
                         core.root["shipcoverall"]},
              .basket = core.root["iconbasket"]})
{}

} // namespace tirvo
