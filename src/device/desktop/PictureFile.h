#pragma once

#include <QImage>

namespace tirvo {

/// A PNG, JPEG or GIF file, turned upright. Null for any other file, or one that is too large.
QImage readPictureFile(const QString& path);

} // namespace tirvo
