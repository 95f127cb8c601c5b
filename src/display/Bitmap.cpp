#include "display/Bitmap.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace tirvo {
namespace {

QImage grabOver(QQuickWindow& window, Qt::GlobalColor ground)
{
    window.setColor(ground);
    return window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// Not every platform's windows have an alpha channel, so it is read from how much of the ground
/// shows through.
QImage grabWithAlpha(QQuickWindow& window)
{
    QImage image = grabOver(window, Qt::black);
    const QImage overWhite = grabOver(window, Qt::white);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb ink = image.pixel(x, y);
            const int cover = 255 - (qGreen(overWhite.pixel(x, y)) - qGreen(ink));
            const int alpha =
                std::clamp(cover, std::max({qRed(ink), qGreen(ink), qBlue(ink)}), 255);
            image.setPixel(x, y, qRgba(qRed(ink), qGreen(ink), qBlue(ink), alpha));
        }
    }
    return image;
}

} // namespace

std::optional<Picture> toBitmap(const Clip& value)
{
    const QSize size = QSizeF(value.width(), value.height()).toSize();
    if (size.isEmpty())
        return std::nullopt;

    // Qt Quick draws only whole windows, so the view visits one of its own that is never shown.
    QQuickWindow window;
    window.resize(size);
    QQuickItem mount(window.contentItem());

    QQuickItem* item = value.item();
    QQuickItem* home = item->parentItem();
    const QQuickItem* next =
        home ? home->childItems().value(home->childItems().indexOf(item) + 1) : nullptr;
    item->setParentItem(&mount);
    mount.setPosition(-item->mapRectToItem(&mount, value.bounds()).topLeft());
    const QImage image = grabWithAlpha(window);
    item->setParentItem(home);
    if (next)
        item->stackBefore(next);

    if (image.isNull())
        return std::nullopt;
    return Picture(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace tirvo
