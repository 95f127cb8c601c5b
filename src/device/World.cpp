/*
 * Turns degrees into Web Mercator coordinates, wrapping longitude and limiting latitude.
 */
#include "device/World.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tirvo {
namespace {

/// Where the world becomes a square.
constexpr double LastLatitude = 85.0511287798;

} // namespace

QPointF worldPoint(GeoPoint place)
{
    const double latitude = std::clamp(place.latitude, -LastLatitude, LastLatitude);
    // Longitude 190 wraps to -170, so x is 0.5 - 0.472 = 0.028.
    return {0.5 + std::remainder(place.longitude, 360) / 360,
            0.5 - std::asinh(std::tan(qDegreesToRadians(latitude))) / (2 * std::numbers::pi)};
}

} // namespace tirvo
