#include "app/ShopRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

ShopRoom::ShopRoom(CoreRoom&) {}

} // namespace tirvo
