/*
 * Answers for the phone's system from the Linux desktop: its facts come from the environment, its
 * style from the palette, its reachability from Qt. Changes reach the app through the callbacks
 * that listen() stores. The application object must exist before this one is made, as the
 * constructor hooks into it.
 */
#include "device/desktop/DesktopSystem.h"

#include "device/UrlPolicy.h"
#include "display/Lifetime.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QPalette>

namespace tirvo {
namespace {

constexpr double PhoneDpi = 420;

/// The first locale that these variables name, written as in "th-TH".
QString firstLocale(const QProcessEnvironment& environment, const QStringList& variables)
{
    // Takes "th_TH.UTF-8" as "th-TH" and "de:en" as "de". "C.UTF-8" does not match, so the search
    // moves on to the next variable.
    static const QRegularExpression locale("\\A:*([a-z]{2,3}(?:[_-][A-Z]{2})?)(?:[.@:]|\\z)");
    for (const QString& variable : variables) {
        if (const auto match = locale.match(environment.value(variable)); match.hasMatch())
            return match.captured(1).replace(u'_', u'-');
    }
    return "en-US";
}

} // namespace

DesktopSystem::DesktopSystem(PhoneFacts facts, QUrl server)
    : m_facts(std::move(facts)), m_server(std::move(server))
{
    qGuiApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                // Every state but active, such as inactive or hidden, counts as deactivated.
                fire(state == Qt::ApplicationActive ? m_events.activated : m_events.deactivated);
                fire(m_events.stateChanged);
            });
}

PhoneFacts DesktopSystem::readFacts(const QProcessEnvironment& environment, const QString& id,
                                    QSize resolution)
{
    // The calendar is looked up apart from the language: with LANGUAGE=en and LC_TIME=th_TH.UTF-8,
    // and LC_ALL unset, the texts are English and the years Buddhist.
    const QString language = firstLocale(environment, {"LANGUAGE", "LANG"});
    return {
        .id = id,
        .name = "Linux desktop",
        .brand = "Generic",
        .manufacturer = "Generic",
        .device = "desktop",
        .model = QSysInfo::prettyProductName(),
        .product = QSysInfo::currentCpuArchitecture(),
        .country = QLocale::territoryToCode(QLocale(language).territory()),
        .language = language,
        // The Thai locale writes its dates in the Buddhist era.
        .buddhistCalendar = firstLocale(environment, {"LC_ALL", "LC_TIME", "LANG"}) == "th-TH",
        .dpi = PhoneDpi,
        .resolution = resolution,
    };
}

bool DesktopSystem::darkStyle() const
{
    // Qt 6.4 tells the desktop's style only through its palette.
    const QPalette palette = QGuiApplication::palette();
    // Dark means that the background is darker than its text: lightness 40 under 230 is dark,
    // equal values are not.
    return palette.window().color().lightness() < palette.windowText().color().lightness();
}

bool DesktopSystem::networkReachable() const
{
    using Information = QNetworkInformation;
    // A server on this machine needs no network, and where no back end can tell, the network is
    // taken to be there.
    if (isLoopback(m_server) ||
        !Information::loadBackendByFeatures(Information::Feature::Reachability))
        return true;
    // Only a plain Disconnected counts as unreachable; an unknown or merely local connection
    // passes.
    return Information::instance()->reachability() != Information::Reachability::Disconnected;
}

void DesktopSystem::listen(Events events)
{
    m_events = std::move(events);
    using Information = QNetworkInformation;
    // In these cases networkReachable() is always true, so there is no return of the network to
    // watch for.
    if (isLoopback(m_server) ||
        !Information::loadBackendByFeatures(Information::Feature::Reachability))
        return;
    connect(Information::instance(), &Information::reachabilityChanged, this,
            [this, was = networkReachable()](Information::Reachability) mutable {
                const bool now = networkReachable();
                // Fires only on the step from unreachable to reachable; going from a local to an
                // online connection leaves both values true and stays silent.
                if (!std::exchange(was, now) && now)
                    fire(m_events.reconnected);
            });
}

void DesktopSystem::openInBrowser(const QString& url)
{
    if (const QUrl address(url); isWebUrl(address))
        QDesktopServices::openUrl(address);
}

bool DesktopSystem::eventFilter(QObject* receiver, QEvent* event)
{
    // A filter on the application object sees the events of other objects too, hence the check of
    // the receiver.
    if (receiver == qGuiApp && event->type() == QEvent::ApplicationPaletteChange)
        fire(m_events.stateChanged);
    // Lets every event go on to its receiver.
    return false;
}

} // namespace tirvo
