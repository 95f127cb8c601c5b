#include "app/RewardsRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

RewardsRoom::RewardsRoom(CoreRoom& core) : shelf(core.screenKit, core.root["shelf"]) {}

} // namespace tirvo
