/*
 * Builds the card's pieces, of which `payQr`, `parallax`, `memberCard` and `screen` all work on
 * the one `card` clip.
 */
#include "app/CardRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

// `landscape` comes first because `payQr`, `memberCard` and `qrPopup` are given it; `screen` has
// to follow `memberCard` and `registration` for the same reason.
CardRoom::CardRoom(CoreRoom& core)
    : landscape(core.screenKit, core.root["rv"], core.layout, core.member, core.web),
      payQr(core.root["card"], core.stage.ticker(), core.phone.clock, core.scrambler, core.member,
            landscape),
      parallax(core.root["card"], core.tilt, core.metrics, core.navigation),
      memberCard(core.screenKit, core.root["card"], core.faceId, core.dialogs, core.popups, payQr,
                 parallax, landscape),
      registration(core.screenKit, core.root["card.reg"], core.member, core.dialogs),
      screen(core.screenKit, core.root["card"], core.member, memberCard, registration),
      staff(core.screenKit, core.root["staff"], core.phone.clock, core.popups,
            core.settings.staffFields),
      qrPopup(core.popupKit, landscape), topUp(core.popupKit)
{}

} // namespace tirvo
