#include "display/PictureItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>

namespace tirvo {

PictureItem::PictureItem(Picture picture, double rounding)
    : m_picture(std::move(picture)), m_image(m_picture.image()), m_rounding(rounding)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void PictureItem::showMoment(qint64 milliseconds)
{
    const QImage& image = m_picture.imageAt(milliseconds);
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (boundingRect().isEmpty() || m_image.isNull()) {
        delete old;
        return nullptr;
    }

    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    if (!old || m_drawnKey != m_image.cacheKey()) {
        const QImage image = imageToDraw();
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(image));
        node->setSourceRect(image.rect());
        m_drawnKey = m_image.cacheKey();
    }
    node->setFiltering(m_picture.edges() == Picture::Edges::Sharp ? QSGTexture::Nearest
                                                                  : QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
}

QImage PictureItem::imageToDraw() const
{
    if (m_rounding <= 0)
        return m_image;

    // The software renderer clips to rectangles only, so the corners are cut into a copy.
    const QSize box = boundingRect().size().toSize().expandedTo({1, 1});
    QImage rounded(box, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    const double radius = std::min({m_rounding, box.width() / 2.0, box.height() / 2.0});
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_image.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawRoundedRect(rounded.rect(), radius, radius);
    return rounded;
}

} // namespace tirvo
