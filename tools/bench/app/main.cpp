#include "app/Launch.h"
#include "bench/app/Frames.h"
#include "bench/app/Jobs.h"
#include "bench/app/Shopper.h"
#include "device/desktop/DesktopPhone.h"

#include <QGuiApplication>
#include <QQuickItem>

/// tirvo-bench-app [JOB]: the app, put together as `tirvo` does it. It does one job and prints the
/// figures as a line of JSON. With no job, it prints the window's size at the first frame, and {}
/// once the whole app has been built and drawn.
int main(int argc, char* argv[])
{
    using namespace tirvo;
    using namespace tirvo::bench;

    const auto read = Settings::read(QProcessEnvironment::systemEnvironment());
    const auto* settings = std::get_if<Settings>(&read);
    expect(settings, "the settings are sound");
    const QGuiApplication application(argc, argv);
    const QHash<QString, QJsonObject (*)(Shopper&)> jobs{
        {"visit", visit}, {"rounds", rounds}, {"frames", frames}, {"lists", lists}};
    const auto job = jobs.value(QGuiApplication::arguments().value(1));

    DesktopPhone phone({settings->home, settings->SERVERPATH, settings->tiles});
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
