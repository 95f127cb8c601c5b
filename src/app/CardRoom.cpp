#include "app/CardRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

CardRoom::CardRoom(CoreRoom&) {}

} // namespace tirvo
