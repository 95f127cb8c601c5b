#pragma once

#include <QString>

namespace tirvo::standin {

/// A file to send. It has no bytes when there is no such file.
struct Download
{
    QByteArray bytes;
    const char* type = "";
};

/// Draws the picture, animation or map tile that has this path, which starts with "/".
Download drawnPicture(const QString& path);

} // namespace tirvo::standin
