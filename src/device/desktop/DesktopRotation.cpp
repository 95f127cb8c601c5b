#include "device/desktop/DesktopRotation.h"

#include "display/Lifetime.h"

#include <QAccelerometer>
#include <QRotationSensor>

namespace tirvo {
namespace {

/// Long enough for loading the sensor back ends not to hold up the start.
constexpr int SearchDelay = 4000;
constexpr double WidestRoll = 15;
constexpr double RestingPitch = 25;
constexpr double WidestPitch = 20;

/// Qt's "generic" back end works the rotation out from the default accelerometer, which may be its
/// "dummy" one that makes readings up.
bool isReal(const QByteArray& backEnd)
{
    if (backEnd.startsWith("generic"))
        return isReal(QSensor::defaultSensorForType(QAccelerometer::sensorType));
    return !backEnd.isEmpty() && !backEnd.startsWith("dummy");
}

} // namespace

DesktopRotation::DesktopRotation()
{
    m_sensorSearch.setSingleShot(true);
    m_sensorSearch.callOnTimeout([this] { startSensor(); });
}

DesktopRotation::~DesktopRotation() = default;

void DesktopRotation::listen(std::function<void(double, double)> turned)
{
    m_turned = std::move(turned);
    if (!m_sensor)
        m_sensorSearch.start(SearchDelay);
}

void DesktopRotation::pointAt(QPointF place)
{
    if (m_sensor && m_sensor->isActive())
        return;
    report(WidestRoll * std::clamp(place.x(), -1.0, 1.0),
           RestingPitch + WidestPitch * std::clamp(place.y(), -1.0, 1.0));
}

void DesktopRotation::startSensor()
{
    const QList<QByteArray> backEnds = QSensor::sensorsForType(QRotationSensor::sensorType);
    const auto real = std::ranges::find_if(backEnds, isReal);
    if (real == backEnds.end())
        return;
    m_sensor = std::make_unique<QRotationSensor>();
    m_sensor->setIdentifier(*real);
    QObject::connect(m_sensor.get(), &QSensor::readingChanged,
                     [this] { report(m_sensor->reading()->y(), m_sensor->reading()->x()); });
    m_sensor->start();
}

void DesktopRotation::report(double roll, double pitch)
{
    // Whole degrees only, or a sensor's noise would keep a resting app drawing.
    const std::pair degrees(qRound(roll), qRound(pitch));
    if (std::exchange(m_reported, degrees) != degrees)
        fire(m_turned, degrees.first, degrees.second);
}

} // namespace tirvo
