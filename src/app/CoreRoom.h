/*
 * Owns the services and screen parts that the features have in common, and builds them through the
 * initialisers written beside them. The order of the members is therefore part of the logic: an
 * initialiser that names a piece declared further down would use it before it exists. Destruction
 * runs the other way, from `handshake` up to `settings`. Near the end, the pieces are bundled into
 * two kits, one for screens and one for popups, from which the rooms build their own members.
 */
#pragma once

#include "core/AppEvents.h"
#include "core/CloseButton.h"
#include "core/Cover.h"
#include "core/DeviceFacts.h"
#include "core/Dialogs.h"
#include "core/FaceId.h"
#include "core/FirstScreen.h"
#include "core/Handshake.h"
#include "core/Layout.h"
#include "core/Locator.h"
#include "core/Member.h"
#include "core/MenuBar.h"
#include "core/OwedLogOut.h"
#include "core/Pictures.h"
#include "core/Popup.h"
#include "core/Push.h"
#include "core/ScreenKit.h"
#include "core/Settings.h"
#include "core/Theming.h"
#include "core/Tilt.h"
#include "core/Web.h"
#include "device/Phone.h"

namespace tirvo {

/// What the features share, each piece built from those above it. Only the rooms of this folder see
/// it whole; they hand every screen just what it uses.
struct CoreRoom
{
    CoreRoom(const Settings& settings, const Phone& phone, Stage& stage, const Clip& view);

    // A copy, as `phone` is; the initialisers below read these members and not the constructor's
    // arguments.
    const Settings settings;
    const Phone phone;
    // Only a reference, so the stage has to outlive this object.
    Stage& stage;

    const DeviceFacts device{phone.system.facts(), settings};
    // Settled once from the device's facts; being const, it stays the same for the whole run.
    const Language language = Language::of(device.Dlang);
    const Clip root;
    const Scrambler scrambler{settings.tables};

    // Stands above `pictures`, `network`, `dialogs` and the others that are given the table while
    // they are built.
    Operations operations;
    Member member;
    ShopRules shop;
    Tilt tilt;
    Metrics metrics{phone.system.facts(), device.apple(), root};
    Touch touch{stage.input(), metrics.CLICKLIMIT};
    Haptics haptics{phone.vibrator, root["vibrateP1"]};
    Theming theming{phone.system, root["skin"]};
    AppEvents events{phone.system, phone.permissions, theming};

    Server server{phone.http, settings.SERVERPATH,  device,
                  language,   phone.privateStorage, stage.ticker()};
    Caches caches{phone.privateStorage, phone.clock};
    Pictures pictures{caches, server, stage.worker(), operations};
    Network network{stage, root, metrics, haptics, operations};
    Push push{server, device, member};

    Dialogs dialogs{phone.dialogs, stage.ticker(), operations, language, device.YEARTHAI};
    OwedLogOut owedLogOut{phone.privateStorage, server, dialogs};
    FaceId faceId{phone.biometrics, dialogs, operations, language};
    Locator locator{phone.location, phone.permissions, operations};
    Web web{phone.web, phone.system, root["webload"]};

    MenuBar menu{root, metrics};
    Navigation navigation{root, menu, network, haptics};
    Layout layout{stage, root, metrics, menu, navigation};
    CloseButton closeButton{root["closebtn"], metrics};
    // Shared: the popups take it here, and the image viewer, the account panel and the log-out are
    // given the same object.
    Cover cover{root["coverall"]};
    PopupHost popups{root["pop"], metrics, cover, operations};

    // Has to stay below each piece that it bundles, and above `handshake`, which is given the kit.
    const ScreenKit screenKit{stage,      metrics, language, haptics, touch,
                              navigation, network, server,   caches,  operations};
    const PopupKit popupKit{stage, popups, language, haptics};

    FirstScreen firstScreen{
        stage,    root["firstscreen"], metrics, layout, navigation, theming, haptics, server,
        pictures, phone.system};
    // Comes last, since it needs `firstScreen` and `popups` as well as the kit.
    Handshake handshake{screenKit,   phone.system, device,  member,    shop,
                        firstScreen, popups,       dialogs, owedLogOut};
    void offerOperations();
};

} // namespace tirvo
