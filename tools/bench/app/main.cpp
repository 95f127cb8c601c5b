#include "app/AppRoot.h"
#include "bench/app/Frames.h"
#include "bench/app/Jobs.h"
#include "bench/app/Shopper.h"
#include "device/desktop/DesktopPhone.h"

#include <QGuiApplication>
#include <QQuickItem>

/// tirvo-bench-app JOB: the app, put together as `tirvo` does it. It does one job and prints the
/// figures as a line of JSON. The job "start" prints the window's size at the first frame.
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
    AppRoot root(*settings, phone.services(), phone.stage());
    QQuickWindow& window = *phone.stage().item()->window();
    Shopper shopper(root.core(), window);
    if (job)
        shopper.logIn();
    root.AppStart();
    phone.show();
    drawFrame(window);

    report(job ? job(shopper)
               : QJsonObject{{"width", window.width()}, {"height", window.height()}});
    return EXIT_SUCCESS;
}
