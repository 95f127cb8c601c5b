/*
 * Builds the pieces that let a member in and out, and ties them to core's signals. Later pieces
 * are given earlier ones: the viewer goes into the pictures, the pictures into the profile, and
 * both of those into the side menu. What cannot be passed that way arrives through signals of the
 * first screen, the handshake, the layout and the server. Their handlers are added once, during
 * construction, and capture this room.
 */
#include "app/AccountRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

AccountRoom::AccountRoom(CoreRoom& core)
    : update(core.popupKit, core.device, core.web),
      viewer(core.screenKit, core.root["vi"], core.cover),
      pictures(core.screenKit,
               {core.root["pf"], core.root["mainmenu"], core.root["profile"],
                core.root["rv.content.inside.profileshow.pf.imgplace"]},
               core.pictures, core.phone.photos, core.dialogs, viewer),
      profile(core.screenKit, core.root["profile"], core.member, pictures, core.faceId, core.tilt),
      sideMenu(core.screenKit, core.root, core.member, pictures, profile),
      consent(core.popupKit, core.metrics, core.server, core.dialogs, core.web),
      account(core.screenKit, core.root["account"], core.cover),
      signIn(core.screenKit, core.dialogs, core.device, core.member, core.handshake, core.push,
             account, pictures, sideMenu),
      registration(core.screenKit, core.device, core.member, core.handshake, core.push, pictures),
      setting(core.screenKit, core.root["setting"], core.device, core.member, core.theming,
              core.faceId, core.phone.system),
      logOut(core.screenKit, core.member, core.layout, core.cover, core.popups, core.dialogs,
             core.firstScreen, core.owedLogOut)
{
    wirePictures(core);
    wireEntry(core);
}

void AccountRoom::wirePictures(CoreRoom& core)
{
    // By the device id, the server may still give the picture of a member who has left.
    core.firstScreen.introUnderWay.add([this, &core] {
        // The debt is looked up when the intro is under way, not when this handler is added, so a
        // log-out that has been settled by then no longer holds the picture back.
        if (!core.owedLogOut.owed())
            pictures.PFLoad();
    });
    core.handshake.recognised.add([this] { pictures.reloadOutdated(); });
    core.handshake.restored.add([this] { pictures.REMOVEPFLOAD(); });
    core.handshake.picturesDue.add([this] { pictures.PFLoad(); });
    core.layout.barsPlaced.add([this] {
        viewer.layOut();
        sideMenu.layOut();
    });
    core.server.visitBegun.add([this] {
        sideMenu.forget();
        viewer.VIOff();
        profile.forget();
        pictures.forget();
    });
}

void AccountRoom::wireEntry(CoreRoom& core)
{
    // Both requests open the one account panel; only the frame passed tells logging in from
    // signing up.
    core.firstScreen.UserLogin.add([this] { account.AccountOn(AccountPanel::Frame::Login); });
    core.firstScreen.UserSignup.add([this] { account.AccountOn(AccountPanel::Frame::SignUp); });
    // The address is put together when the terms are asked for, from the server as it is at that
    // moment.
    account.signUp.termsWanted.add([&core] { core.web.WEBLink(consentPageUrl(core.server)); });
    core.layout.measured.add([this] {
        account.layOut();
        consent.layOut();
    });
    core.server.visitBegun.add([&core] { core.locator.LOCSTOP(); });
}

} // namespace tirvo
