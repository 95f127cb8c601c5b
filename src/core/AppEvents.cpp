#include "core/AppEvents.h"

#include "core/Theming.h"

namespace tirvo {

void AppEvents::listen()
{
    m_system.listen({
        .activated = [this] { m_system.setPower(System::Power::Awake); },
        .deactivated = [this] { m_system.setPower(System::Power::Resting); },
        .stateChanged = [this] { m_theming.DarkmodeCheck(); },
        .invoked = [this](const QStringList& arguments) { invokeHandler(arguments); },
    });
}

void AppEvents::CheckPermission()
{
    const QStringList needed{
        "android.permission.MANAGE_EXTERNAL_STORAGE",
        "android.permission.CAMERA",
        "android.permission.WRITE_EXTERNAL_STORAGE",
        "android.permission.READ_EXTERNAL_STORAGE",
    };
    if (!m_permissions.granted(needed))
        m_permissions.request(needed);
}

void AppEvents::invokeHandler(const QStringList& arguments)
{
    if (arguments.size() > 1)
        DEEPLINK = arguments.first().section("://", 1);
    if (std::exchange(DEEPLINKINI, true))
        DEEPLINKACTION();
}

} // namespace tirvo
