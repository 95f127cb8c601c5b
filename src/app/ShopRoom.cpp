#include "app/ShopRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

ShopRoom::ShopRoom(CoreRoom& core)
    : scanner(core.screenKit, core.root["qr"], core.firstScreen,
              {core.phone.scanner, core.phone.permissions, core.device,
               core.phone.system.facts().resolution.width()},
              {slip, product, core.popups, core.dialogs, core.web, core.push})
{}

} // namespace tirvo
