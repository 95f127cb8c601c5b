/*
 * Measures distances on the globe and fetches a single position on request. LOCON remembers the
 * operation's name, and the first position that arrives is stored, stops the updates and runs that
 * operation. When access is still to be granted no update is started, so LOCON has to be called
 * again afterwards.
 */
#include "core/Locator.h"

#include "core/Operations.h"

#include <QtMath>

#include <algorithm>

namespace tirvo {
namespace {

constexpr double EarthRadius = 6378.137;
constexpr int UpdateMilliseconds = 5000;

double haversine(double degrees)
{
    return std::pow(std::sin(qDegreesToRadians(degrees) / 2), 2);
}

} // namespace

double locmeasure(double lat1, double lon1, double lat2, double lon2)
{
    const double across = std::cos(qDegreesToRadians(lat1)) * std::cos(qDegreesToRadians(lat2));
    // Rounding could push the sum just outside 0 to 1, and a square root of a negative number
    // would give NaN. One degree of latitude on the same meridian gives about 0.000076, hence
    // about 111.3 km.
    const double a = std::clamp(haversine(lat2 - lat1) + across * haversine(lon2 - lon1), 0.0, 1.0);
    return EarthRadius * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

void Locator::LOCON(const QString& func)
{
    LOCFUNC = func;
    if (!m_location.supported()) {
        LOCLAT = LOCLONG = -1;
        m_operations.run(LOCFUNC);
    } else if (m_permissions.locationAccess() == Access::Granted) {
        m_permissions.requestLocationAccess({});
        m_location.start(UpdateMilliseconds, [this](GeoPoint position) { LOCUPDATE(position); });
    } else {
        askForAccess();
    }
}

void Locator::LOCUPDATE(GeoPoint position)
{
    LOCLAT = position.latitude;
    LOCLONG = position.longitude;
    // Stops before the operation runs, as that may call LOCON again and a later stop would end the
    // new updates.
    LOCSTOP();
    m_operations.run(LOCFUNC);
}

void Locator::askForAccess()
{
    m_permissions.requestLocationAccess([this] {
        if (m_permissions.locationAccess() != Access::Granted)
            askForAccess();
    });
}

} // namespace tirvo
