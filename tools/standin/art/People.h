#pragma once

#include "standin/art/Canvas.h"

/// The pictures of members and employees.
namespace tirvo::standin {

inline constexpr QSize PortraitSize(600, 600);
inline constexpr QSize BackgroundSize(2038, 1082);

/// A made-up face; the same seed gives the same one.
QImage portrait(int seed, QSize size);
/// The sample background of a profile.
QImage landscape();

/// The middle of an uploaded picture, upright and at this size. Null for any other file.
QImage cropped(const QByteArray& file, QSize size);

} // namespace tirvo::standin
