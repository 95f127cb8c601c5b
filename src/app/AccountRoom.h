#pragma once

#include "account/ImageViewer.h"
#include "account/MemberPictures.h"
#include "account/ProfileScreen.h"
#include "account/SideMenu.h"
#include "account/UpdatePopup.h"

namespace tirvo {

struct CoreRoom;

/// Getting in and out, the member's pictures and the settings.
struct AccountRoom
{
    explicit AccountRoom(CoreRoom& core);

    UpdatePopup update;
    ImageViewer viewer;
    MemberPictures pictures;
    ProfileScreen profile;
    SideMenu sideMenu;

private:
    void wirePictures(CoreRoom& core);
};

} // namespace tirvo
