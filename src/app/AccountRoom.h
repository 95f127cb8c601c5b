#pragma once

#include "account/UpdatePopup.h"

namespace tirvo {

struct CoreRoom;

/// Getting in and out, the member's pictures and the settings.
struct AccountRoom
{
    explicit AccountRoom(CoreRoom& core);

    UpdatePopup update;
};

} // namespace tirvo
