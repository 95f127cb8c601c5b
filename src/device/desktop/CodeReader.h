#pragma once

#include <QImage>

#include <optional>

namespace tirvo {

/// The text of a QR code or barcode in the picture. It is slow: keep it off the app thread.
std::optional<QString> readCode(const QImage& picture);

} // namespace tirvo
