#include "app/AccountRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

AccountRoom::AccountRoom(CoreRoom& core) : update(core.popupKit, core.device, core.web) {}

} // namespace tirvo
