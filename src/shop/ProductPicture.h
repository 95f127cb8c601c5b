#pragma once

#include <QRectF>
#include <QString>

namespace tirvo {

/// Where the picture cache keeps the products' pictures.
inline const QString ProductFolder = "Product";

/// In the product pop-up, and in flight from there to the cart.
constexpr QRectF ProductPlace(-300, -300, 600, 600);
/// In a row of the cart or of the pack sizes.
constexpr QRectF ThumbnailPlace(-100, -100, 200, 200);

} // namespace tirvo
