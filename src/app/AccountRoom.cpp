#include "app/AccountRoom.h"

#include "app/CoreRoom.h"

namespace tirvo {

AccountRoom::AccountRoom(CoreRoom& core)
    : update(core.popupKit, core.device, core.web),
      viewer(core.stage, core.root["vi"], core.metrics, core.touch, core.cover),
      pictures(core.screenKit,
               {core.root["pf"], core.root["mainmenu"], core.root["profile"],
                core.root.find("rv.content.inside.profileshow.pf.imgplace")},
               core.pictures, core.phone.photos, core.dialogs, viewer),
      profile(core.screenKit, core.root["profile"], core.member, pictures, core.faceId, core.tilt),
      sideMenu(core.screenKit, core.root, core.member, pictures, profile)
{
    wirePictures(core);
}

void AccountRoom::wirePictures(CoreRoom& core)
{
    core.firstScreen.introUnderWay.add([this] { pictures.PFLoad(); });
    core.handshake.recognised.add([this] { pictures.reloadOutdated(); });
    core.handshake.restored.add([this] { pictures.REMOVEPFLOAD(); });
    core.layout.barsPlaced.add([this] {
        viewer.layOut();
        sideMenu.layOut();
    });
    core.member.loggedOut.add([this] {
        sideMenu.forget();
        viewer.VIOff();
        profile.forget();
        pictures.forget();
    });
}

} // namespace tirvo
