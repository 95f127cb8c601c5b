/*
 * Puts the app's view on the stage, links those of core's pieces that react to each other, and
 * fills the table of operations that are run by name. Signals carry control from the layout to the
 * close button, the popups and the theming, and from the app events to the handshake. The handlers
 * capture this object, so it must stay where it was built.
 */
#include "app/CoreRoom.h"

namespace tirvo {

CoreRoom::CoreRoom(const Settings& settings, const Phone& phone, Stage& stage, const Clip& view)
    : settings(settings), phone(phone), stage(stage), root(view)
{
    root["language"].gotoAndStop(language.frame());
    stage.content().add(root);
    layout.measured.add([this] { closeButton.layOut(); });
    // Popups and theming follow each finished layout, but a deep link is acted on only once `INI`
    // holds.
    layout.finished.add([this] {
        popups.POPresize();
        if (navigation.INI)
            events.DEEPLINKACTION();
        theming.DarkmodeCheck();
    });
    events.permitted.add([this] { handshake.checkconfig(); });
    events.reconnected.add([this] { handshake.reconnected(); });
    offerOperations();
}

/// The table is made before core's pieces, most of which have no other use for it.
void CoreRoom::offerOperations()
{
    // Callers give these names as text, so a name changed here must be changed with them; the
    // compiler will not notice.
    operations.add("resize", [this] { layout.resize(); });
    operations.add("callmenu", [this] { navigation.callmenu(); });
    operations.add("ALLOUT", [this] { navigation.ALLOUT(); });
    operations.add("checkconfig", [this] { handshake.checkconfig(); });
    operations.add("CLEARfs", [this] { firstScreen.CLEARfs(); });
    operations.add("DarkmodeCheck", [this] { theming.DarkmodeCheck(); });
    operations.add("CheckPermission", [this] { events.CheckPermission(); });
    operations.add("CheckPass", [this] { events.CheckPass(); });
    operations.add("DIALOG_SOON", [this] { dialogs.DIALOG_SOON(); });
    // The argument comes as text: "12" asks for `PopupId(12)`, and text that is no number for
    // `PopupId(0)`.
    operations.add("PopOn", [this](const QString& id) { popups.PopOn(PopupId(id.toInt())); });
    operations.add("PopOff", [this] { popups.PopOff(); });
    operations.add("PopAfterClose", [this] { popups.PopAfterClose(); });
    operations.add("SAVENOTI", [this] { push.SAVENOTI(); });
    // The token is kept whenever it comes, but `SAVENOTI` follows at once only if `INI` already
    // holds.
    operations.add("registerSuccessHandler", [this](const QString& token) {
        push.NOTITOKEN = token;
        if (navigation.INI)
            push.SAVENOTI();
    });
}

} // namespace tirvo
