/*
 * Holds the account's screens and popups as plain members, so the order in which they are declared
 * is the order in which they are built, whatever the constructor's list says.
 */
#pragma once

#include "account/AccountPanel.h"
#include "account/DeviceRegistration.h"
#include "account/ImageViewer.h"
#include "account/LogOut.h"
#include "account/MemberPictures.h"
#include "account/PdpaPopup.h"
#include "account/ProfileScreen.h"
#include "account/SettingScreen.h"
#include "account/SideMenu.h"
#include "account/SignIn.h"
#include "account/UpdatePopup.h"

namespace tirvo {

struct CoreRoom;

/// Getting in and out, the member's pictures and the settings.
struct AccountRoom
{
    explicit AccountRoom(CoreRoom& core);

    UpdatePopup update;
    // Must stay above `pictures`, which is given it while being built.
    ImageViewer viewer;
    MemberPictures pictures;
    // Needs `pictures` above it and `sideMenu` below.
    ProfileScreen profile;
    SideMenu sideMenu;
    PdpaPopup consent;
    AccountPanel account;
    SignIn signIn;
    DeviceRegistration registration;
    SettingScreen setting;
    LogOut logOut;

private:
    void wirePictures(CoreRoom& core);
    void wireEntry(CoreRoom& core);
};

} // namespace tirvo
