#include "app/RewardsRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

RewardsRoom::RewardsRoom(CoreRoom& core)
    : badge(core.screenKit, core.root["badge"], core.member, core.pictures, core.popups),
      badgePopup(core.popupKit, badge, core.member, core.server, core.pictures, core.tilt),
      shelf(core.screenKit, core.root["shelf"]),
      feed(core.screenKit, core.root["feed"], core.member, core.pictures, core.closeButton)
{}

} // namespace tirvo
