/*
 * Reads a picture file into an image, within a size limit that bounds the read as well, should the
 * file have grown since the check.
 */
#include "device/desktop/PictureFile.h"

#include "display/Picture.h"

#include <QFile>

namespace tirvo {
namespace {

constexpr qint64 LargestFile = 64 << 20;

} // namespace

QImage readPictureFile(const QString& path)
{
    QFile file(path);
    if (file.size() > LargestFile || !file.open(QIODevice::ReadOnly))
        return {};
    const auto picture = Picture::decode(file.read(LargestFile));
    return picture ? picture->image() : QImage();
}

} // namespace tirvo
