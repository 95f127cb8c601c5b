/*
 * Passes system events on to the power state, the theme and the listeners, and keeps track of
 * permissions and links. CheckPass completes what CheckPermission began.
 */
#include "core/AppEvents.h"

#include "core/Theming.h"

namespace tirvo {
namespace {

const QStringList Needed{
    "android.permission.MANAGE_EXTERNAL_STORAGE",
    "android.permission.CAMERA",
    "android.permission.WRITE_EXTERNAL_STORAGE",
    "android.permission.READ_EXTERNAL_STORAGE",
};

} // namespace

void AppEvents::listen()
{
    m_system.listen({
        .activated = [this] { m_system.setPower(System::Power::Awake); },
        .deactivated = [this] { m_system.setPower(System::Power::Resting); },
        .stateChanged = [this] { m_theming.DarkmodeCheck(); },
        .invoked = [this](const QStringList& arguments) { invokeHandler(arguments); },
        .reconnected = [this] { reconnected.notify(); },
    });
}

void AppEvents::CheckPermission()
{
    PERMISSION = m_permissions.granted(Needed);
    if (!PERMISSION)
        m_permissions.request(Needed);
}

void AppEvents::CheckPass()
{
    if (PERMISSION || !m_permissions.granted(Needed))
        return;
    // Set before the listeners are told, so a further CheckPass returns early.
    PERMISSION = true;
    permitted.notify();
}

void AppEvents::invokeHandler(const QStringList& arguments)
{
    if (arguments.size() > 1)
        DEEPLINK = arguments.first().section("://", 1);
    // The first call just sets the flag and leaves its link stored; from the second call on, the
    // link is handled at once.
    if (std::exchange(DEEPLINKINI, true))
        DEEPLINKACTION();
}

} // namespace tirvo
