#pragma once

#include "device/Phone.h"
#include "device/desktop/DesktopLocation.h"
#include "device/desktop/DesktopPhotos.h"
#include "device/desktop/DesktopRotation.h"
#include "device/desktop/DesktopScanner.h"
#include "device/desktop/DesktopSystem.h"
#include "device/desktop/DialogSheets.h"
#include "device/desktop/FolderStorage.h"
#include "device/desktop/NetworkHttp.h"
#include "device/desktop/PlainServices.h"
#include "device/desktop/RichTextWeb.h"
#include "device/desktop/TileMaps.h"
#include "device/desktop/Webcam.h"

namespace tirvo {

class PhoneWindow;

/// A phone in a window: its screen and all its services.
class DesktopPhone
{
public:
    struct Setup
    {
        QString home;   ///< the folder of the private storage
        QString server; ///< whose reachability counts
        QString tiles;  ///< a URL with {z}, {x} and {y}
        QString id;     ///< the device id, as the home keeps it
    };

    explicit DesktopPhone(const Setup& setup);
    ~DesktopPhone();

    Stage& stage() { return m_stage; }
    const Phone& services() const { return m_services; }
    void show();

private:
    Stage m_stage;
    WallClock m_clock;
    FolderStorage m_privateStorage;
    FolderStorage m_documents;
    DesktopSystem m_system;
    GrantedPermissions m_permissions;
    NetworkHttp m_http;
    DesktopLocation m_location;
    DesktopLocation m_mapLocation;
    DesktopRotation m_rotation;
    NoVibrator m_vibrator;
    NoBiometrics m_biometrics;
    Webcam m_camera;
    DialogSheets m_dialogs;
    RichTextWeb m_web;
    TileMaps m_maps;
    DesktopScanner m_scanner;
    DesktopPhotos m_photos;
    std::unique_ptr<PhoneWindow> m_window;

    const Phone m_services{m_clock,     m_system,   m_permissions, m_http,     m_privateStorage,
                           m_documents, m_dialogs,  m_web,         m_maps,     m_scanner,
                           m_photos,    m_location, m_rotation,    m_vibrator, m_biometrics};
};

} // namespace tirvo
