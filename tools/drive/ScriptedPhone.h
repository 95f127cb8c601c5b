#pragma once

#include "device/desktop/DeviceId.h"
#include "device/desktop/FolderStorage.h"
#include "drive/ScriptedServices.h"
#include "drive/ScriptedViews.h"

namespace tirvo {

/// A phone whose services record what they were asked and answer only what a script tells them to.
/// Its storage is real, and its requests go to the network that it is given.
struct ScriptedPhone
{
    ScriptedPhone(const QString& home, Ticker& ticker, Http& network)
        : errands(ticker), clock(ticker), privateStorage(home, clock),
          documents(home + "/Documents", clock), system(deviceId(privateStorage)),
          http(network, system, errands), maps(errands), location(ticker, errands),
          biometrics(errands)
    {}

    Errands errands;
    ScriptedClock clock;
    FolderStorage privateStorage;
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

    const Phone services{clock,     system,   permissions, http,     privateStorage,
                         documents, dialogs,  web,         maps,     scanner,
                         photos,    location, rotation,    vibrator, biometrics};
};

} // namespace tirvo
