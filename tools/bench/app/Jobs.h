#pragma once

#include <QJsonObject>

namespace tirvo::bench {

class Shopper;

// What one run of the app may measure. Times are in milliseconds, memory in megabytes.

/// The frames drawn on the resting card, and the peak memory after a visit to every screen.
QJsonObject visit(Shopper& shopper);
/// The memory after a few rounds of every screen, and after many.
QJsonObject rounds(Shopper& shopper);
/// For each of the heavy scenes, its 99th-percentile frame and the yardstick's median frame.
QJsonObject frames(Shopper& shopper);
/// The time of building so many orders, and the mean frame of scrolling them.
QJsonObject orders(Shopper& shopper, int count);

} // namespace tirvo::bench
