/*
 * Cuts, masks and flattens pictures, each time into a new image, and works out how large a preview
 * should be.
 */
#include "account/PictureCuts.h"

#include <QPainter>

#include <algorithm>

namespace tirvo {
namespace {

/// In boxes. A sliver of a picture would otherwise ask for a preview too large to hold.
constexpr int LongestPreview = 4;

QImage blank(QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace

Picture filling(const Picture& picture, QSize box)
{
    const QImage& image = picture.image();
    // The largest area of the box's shape that fits in the image: for 800x600 and a square box,
    // 600x600, cut from x 100. At least one pixel is kept when a very thin image rounds to none.
    const QSize kept = box.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QSize margin = (image.size() - kept) / 2;
    return Picture(image.copy({QPoint(margin.width(), margin.height()), kept})
                       .scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Picture porthole(const Picture& picture)
{
    QImage cut = blank(picture.image().size(), Qt::transparent);
    const double radius = std::min(cut.width(), cut.height()) / 2.0;
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::Antialiasing);
    // The default pen would draw a dark outline around the circle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture.image());
    painter.drawEllipse(QRectF(cut.rect()).center(), radius, radius);
    painter.end();
    return Picture(cut);
}

Picture onBlack(const Picture& picture)
{
    if (!picture.image().hasAlphaChannel())
        return picture;
    QImage opaque = blank(picture.image().size(), Qt::black);
    // The unnamed painter ends with this statement, before the image is passed on.
    QPainter(&opaque).drawImage(0, 0, picture.image());
    return Picture(opaque);
}

QSize previewSize(QSizeF picture, QSize box)
{
    const bool tall = picture.height() > picture.width();
    // For a 300x300 box, 600x900 becomes 300x450, while 100x4000 would become 300x12000 and is
    // held to 300x1200.
    const double scale = tall ? box.width() / picture.width() : box.height() / picture.height();
    return (picture * scale).boundedTo(box * LongestPreview).toSize();
}

} // namespace tirvo
