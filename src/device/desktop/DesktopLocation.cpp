/*
 * Looks for a positioning back end that works, then passes its fixes to one callback at a time. A
 * single-shot timer bounds the wait for the first fix: when it runs out, the callback gets
 * NoPosition, while the source goes on and a later fix is still reported.
 */
#include "device/desktop/DesktopLocation.h"

#include "display/Lifetime.h"

#include <QGeoPositionInfoSource>

namespace tirvo {
namespace {

constexpr int LongestWait = 6000;

std::unique_ptr<QGeoPositionInfoSource> workingSource()
{
    for (const QString& name : QGeoPositionInfoSource::availableSources()) {
        // This one would open the serial port of anything that might be a receiver.
        if (name == "nmea")
            continue;
        // A back end can be made even where the service behind it is missing.
        std::unique_ptr<QGeoPositionInfoSource> source(
            QGeoPositionInfoSource::createSource(name, nullptr));
        // Passes over a back end that offers no positioning method at all.
        if (source && source->supportedPositioningMethods())
            return source;
    }
    return nullptr;
}

} // namespace

DesktopLocation::DesktopLocation()
{
    m_patience.setSingleShot(true);
    m_patience.callOnTimeout([this] { fire(m_updated, NoPosition); });
}

DesktopLocation::~DesktopLocation() = default;

void DesktopLocation::start(int intervalMilliseconds, std::function<void(GeoPoint)> updated)
{
    stop();
    m_updated = std::move(updated);
    // Without a source the timer runs out at once, so the caller hears NoPosition from the event
    // loop, not from inside start().
    m_patience.start(source() ? LongestWait : 0);
    if (!source())
        return;

    const auto report = [this](const QGeoPositionInfo& fix) {
        if (!fix.coordinate().isValid())
            return;
        m_patience.stop();
        fire(m_updated, GeoPoint{fix.coordinate().latitude(), fix.coordinate().longitude()});
    };
    // An error only cuts short the wait for a first fix; once one has come, the timer is idle and
    // errors change nothing.
    const auto giveUp = [this] {
        if (m_patience.isActive())
            m_patience.start(0);
    };
    // The source is kept from one start to the next, so the earlier connections would otherwise
    // report each fix again.
    source()->disconnect(&m_patience);
    QObject::connect(source(), &QGeoPositionInfoSource::positionUpdated, &m_patience, report,
                     Qt::QueuedConnection);
    QObject::connect(source(), &QGeoPositionInfoSource::errorOccurred, &m_patience, giveUp);
    source()->setUpdateInterval(intervalMilliseconds);
    source()->startUpdates();
}

void DesktopLocation::stop()
{
    m_updated = {};
    m_patience.stop();
    if (m_source && *m_source)
        (*m_source)->stopUpdates();
}

QGeoPositionInfoSource* DesktopLocation::source() const
{
    if (!m_source)
        m_source = workingSource();
    return m_source->get();
}

} // namespace tirvo
