#pragma once

#include "device/Sensors.h"

#include <QPointF>

namespace tirvo {

/// A place on the Web Mercator world that the phone's maps draw, which runs from (0, 0) in the
/// north-west to (1, 1).
QPointF worldPoint(GeoPoint place);

} // namespace tirvo
