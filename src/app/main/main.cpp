#include "app/Launch.h"
#include "core/Settings.h"
#include "device/desktop/DesktopPhone.h"
#include "device/desktop/HomeLock.h"

#include <QGuiApplication>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int refuse(const QString& why)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(why));
    return EXIT_FAILURE;
}

/// The app keeps no log. Picture decoders, font and graphics libraries write to the standard error
/// by themselves, so it is shut, but for the one message with which Qt ends the app.
void keepNoLog()
{
    static const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            dprintf(terminal, "%s\n", qUtf8Printable(message));
    });
    dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int, char* arguments[])
{
    using namespace tirvo;

    const auto read = Settings::read(QProcessEnvironment::systemEnvironment());
    if (const auto* complaint = std::get_if<Settings::Complaint>(&read))
        return refuse(complaint->line);
    if (!hasDisplay())
        return refuse("There is no display to open the app on.");
    const auto& settings = std::get<Settings>(read);
    const auto home = holdHome(settings.home);
    if (const auto* refused = std::get_if<QString>(&home))
        return refuse(*refused);

    keepNoLog();
    int nameOnly = 1; // Qt is given no arguments either
    const QGuiApplication application(nameOnly, arguments);
    DesktopPhone phone(
        {settings.home, settings.SERVERPATH, settings.tiles, std::get<HeldHome>(home).deviceId});
    const Launch launch(settings, phone.services(), phone.stage());
    phone.show();
    return QGuiApplication::exec();
}
