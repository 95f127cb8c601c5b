#pragma once

#include "device/desktop/DeviceId.h"
#include "device/desktop/DialogSheets.h"
#include "device/desktop/FolderStorage.h"
#include "device/desktop/RichTextWeb.h"
#include "device/desktop/TileMaps.h"
#include "drive/ScriptError.h"
#include "drive/ScriptedServices.h"
#include "drive/ScriptedViews.h"

namespace tirvo {

/// A phone whose services record what they were asked and answer only what a script tells them to.
/// Its storage, dialogs, web view and map are real, and its requests go to the network that it is
/// given.
struct ScriptedPhone
{
    /// A home whose device id cannot be read is not started on.
    static QString keptId(Storage& storage)
    {
        const auto id = deviceId(storage);
        if (!id)
            throw ScriptError(UnreadableDeviceId);
        return *id;
    }

    ScriptedPhone(const QString& home, const QString& tiles, Stage& stage, Http& network)
        : errands(stage.ticker()), clock(stage.ticker()), privateStorage(home, clock),
          storage(privateStorage), documents(home + "/Documents", clock),
          system(keptId(privateStorage)), http(network, system, errands), maps(errands),
          location(stage.ticker(), errands, position), biometrics(errands),
          mapLocation(stage.ticker(), errands, position), dialogSheets(stage, system, clock),
          richTextWeb(stage, http), tileMaps(stage, http, mapLocation, tiles)
    {
        dialogs.forwardTo(&dialogSheets);
        web.forwardTo(&richTextWeb);
        maps.forwardTo(&tileMaps);
    }

    std::optional<GeoPoint> position = GeoPoint{7.0, 100.47};
    Errands errands;
    ScriptedClock clock;
    FolderStorage privateStorage;
    ScriptedStorage storage; ///< what the app is given in the folder's place
    FolderStorage documents;
    ScriptedSystem system;
    ScriptedPermissions permissions;
    ScriptedConnection http;
    ScriptedDialogs dialogs;
    ScriptedWeb web;
    ScriptedMaps maps;
    ScriptedScanner scanner;
    ScriptedPhotos photos;
    ScriptedLocation location;
    ScriptedRotation rotation;
    ScriptedVibrator vibrator;
    ScriptedBiometrics biometrics;

    ScriptedLocation mapLocation;
    DialogSheets dialogSheets;
    RichTextWeb richTextWeb;
    TileMaps tileMaps;

    const Phone services{clock, system,  permissions, http,     storage,  documents, dialogs,   web,
                         maps,  scanner, photos,      location, rotation, vibrator,  biometrics};
};

} // namespace tirvo
