#include "app/AppRoot.h"
#include "core/Settings.h"
#include "device/desktop/DesktopPhone.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

void printLine(const QString& line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

int refuse(const QString& why)
{
    printLine(why);
    return EXIT_FAILURE;
}

/// The app keeps no log: of Qt's messages, only the one that ends it is shown.
void showOnlyFatal(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        printLine(message);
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

    qInstallMessageHandler(showOnlyFatal);
    const auto read = Settings::read(QProcessEnvironment::systemEnvironment());
    if (const auto* complaint = std::get_if<Settings::Complaint>(&read))
        return refuse(complaint->line);
    if (!hasDisplay())
        return refuse("There is no display to open the app on.");
    const auto& settings = std::get<Settings>(read);

    int nameOnly = 1; // Qt is given no arguments either
    const QGuiApplication application(nameOnly, arguments);
    DesktopPhone phone({settings.home, settings.SERVERPATH, settings.tiles});
    AppRoot root(settings, phone.services(), phone.stage());
    root.AppStart();
    phone.show();
    return QGuiApplication::exec();
}
