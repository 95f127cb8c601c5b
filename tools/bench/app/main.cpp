#include "app/Launch.h"
#include "bench/app/Frames.h"
#include "bench/app/Jobs.h"
#include "bench/app/Shopper.h"
#include "device/desktop/DesktopPhone.h"
#include "device/desktop/HomeLock.h"

#include <QGuiApplication>
#include <QQuickItem>

/// tirvo-bench-app [JOB [COUNT]]: the app, put together as `tirvo` does it. It does one job and
/// prints the figures as a line of JSON. With no job, it prints the window's size at the first
/// frame, and one more line once every view has been built.
int main(int argc, char* argv[])
{
    using namespace tirvo;
    using namespace tirvo::bench;

    const auto read = Settings::read(QProcessEnvironment::systemEnvironment());
    const auto* settings = std::get_if<Settings>(&read);
    expect(settings, "the settings are sound");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QHash<QString, std::function<QJsonObject(Shopper&)>> jobs{
        {"visit", visit},
        {"rounds", rounds},
        {"frames", frames},
        {"orders", [&](Shopper& shopper) { return orders(shopper, arguments.value(2).toInt()); }}};
    const auto job = jobs.value(arguments.value(1));

    const auto home = holdHome(settings->home);
    expect(std::holds_alternative<HeldHome>(home), "the home is the app's alone, with its id");
    DesktopPhone phone(
        {settings->home, settings->SERVERPATH, settings->tiles, std::get<HeldHome>(home).deviceId});
    if (job)
        logIn(phone.services(), *settings);
    const Launch launch(*settings, phone.services(), phone.stage());
    phone.show();

    QQuickWindow& window = *phone.stage().item()->window();
    drawFrame(window);
    if (!job)
        report({{"width", window.width()}, {"height", window.height()}});
    while (!launch.app())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    drawFrame(window);

    Shopper shopper(launch.app()->core(), window);
    report(job ? job(shopper) : QJsonObject());
    return EXIT_SUCCESS;
}
