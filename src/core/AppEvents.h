#pragma once

#include "device/Permissions.h"
#include "device/System.h"
#include "display/Listeners.h"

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
    /// Tells `permitted`, once, of access that was granted after it was asked for.
    void CheckPass();
    /// A link that opened the app leads to no screen: it is only cleared.
    void DEEPLINKACTION() { DEEPLINK.clear(); }

    Listeners<> permitted;
    /// The network can be reached again.
    Listeners<> reconnected;

private:
    void invokeHandler(const QStringList& arguments);

    System& m_system;
    Permissions& m_permissions;
    Theming& m_theming;
    bool PERMISSION = false;
    QString DEEPLINK;
    bool DEEPLINKINI = false;
};

} // namespace tirvo
