#pragma once

#include "device/Capture.h"
#include "device/Http.h"
#include "device/NativeViews.h"
#include "device/Permissions.h"
#include "device/Sensors.h"
#include "device/Storage.h"
#include "device/System.h"

namespace tirvo {

/// Every service of one phone. A port of the app fills this in; the app's root hands each piece
/// only the services it uses.
struct Phone
{
    Clock& clock;
    System& system;
    Permissions& permissions;
    Http& http;
    Storage& privateStorage;
    Storage& documents;
    DialogService& dialogs;
    WebService& web;
    MapService& maps;
    CodeScanner& scanner;
    Photos& photos;
    Location& location;
    RotationSensor& rotation;
    Vibrator& vibrator;
    Biometrics& biometrics;
};

} // namespace tirvo
