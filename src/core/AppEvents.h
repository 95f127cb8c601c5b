#pragma once

#include "device/Permissions.h"
#include "device/System.h"

namespace tirvo {

class Theming;

/// What the system tells the running app, and the permissions that the app asks of it.
class AppEvents
{
public:
    AppEvents(System& system, Permissions& permissions, Theming& theming)
        : m_system(system), m_permissions(permissions), m_theming(theming)
    {}

    void listen();
    /// Asks for storage and camera access unless it is granted. Nobody waits for the answer.
    void CheckPermission();
    /// A link that opened the app leads to no screen: it is only cleared.
    void DEEPLINKACTION() { DEEPLINK.clear(); }

private:
    void invokeHandler(const QStringList& arguments);

    System& m_system;
    Permissions& m_permissions;
    Theming& m_theming;
    QString DEEPLINK;
    bool DEEPLINKINI = false;
};

} // namespace tirvo
