/*
 * Chooses at each update between Qt's own rectangle node and one that paints with QPainter. The
 * painted one serves the software renderer, for boxes with round corners or a side of at most 4.
 * The item copies its box, radius, fill and border into that node, so rendering reads nothing from
 * the item itself.
 */
#include "display/BoxItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <private/qquickrectangle_p_p.h>

#include <algorithm>

namespace tirvo {
namespace {

/// A line this thin can fall between the pixels of a scaled window.
constexpr double Hairline = 4;

class PaintedBox : public QSGRenderNode
{
public:
    explicit PaintedBox(QQuickWindow* window) : m_window(window) {}

    RenderingFlags flags() const override { return BoundedRectRendering; }
    /// With room for the softened edge at any likely scale.
    QRectF rect() const override { return box.adjusted(-4, -4, 4, 4); }

    void render(const RenderState* state) override
    {
        const QRegion* clip = state->clipRegion();
        if (!clip || clip->isEmpty())
            return;
        auto& painter = *static_cast<QPainter*>(m_window->rendererInterface()->getResource(
            m_window, QSGRendererInterface::PainterResource));
        // Set before the transform, or the region would be carried through the item's matrix too.
        painter.setClipRegion(*clip);
        painter.setTransform(matrix()->toTransform());
        painter.setOpacity(inheritedOpacity());
        painter.setRenderHint(QPainter::Antialiasing);

        // The fill stops under the border, or its colour would fringe the outer edge.
        const double inset = border.style() == Qt::NoPen ? 0 : border.widthF() / 2;
        // The pen is centred on the path, so the path moves in by half its width. A box of 100 by
        // 40 with radius 30 and a border of 4 gets a corner of 20 - 2 = 18.
        const double corner = std::min({radius, box.width() / 2, box.height() / 2}) - inset;
        painter.setPen(border);
        painter.setBrush(fill);
        painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), corner, corner);
    }

    QRectF box;
    double radius = 0;
    QBrush fill;
    QPen border;

private:
    QQuickWindow* m_window;
};

} // namespace

QSGNode* BoxItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data)
{
    const bool painted = needsPainting();
    // A node of the other kind is dropped when the choice changes, since the cast below relies on
    // finding its own kind.
    if (old && (old->type() == QSGNode::RenderNodeType) != painted)
        delete std::exchange(old, nullptr);
    if (!painted)
        return QQuickRectangle::updatePaintNode(old, data);

    auto* node = old ? static_cast<PaintedBox*>(old) : new PaintedBox(window());
    node->box = boundingRect();
    node->radius = radius();
    node->fill = fill();
    // May be null, which means no border, as does a pen that isn't valid.
    const QQuickPen* pen = static_cast<QQuickRectanglePrivate*>(QObjectPrivate::get(this))->pen;
    node->border = pen && pen->isValid() ? QPen(pen->color(), pen->width()) : QPen(Qt::NoPen);
    // Tells the renderer to draw again, as it can't see that the fields have changed.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

bool BoxItem::needsPainting() const
{
    return window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software &&
           !boundingRect().isEmpty() && (radius() > 0 || std::min(width(), height()) <= Hairline);
}

QBrush BoxItem::fill() const
{
    const auto* shading = qobject_cast<QQuickGradient*>(gradient().toQObject());
    if (!shading)
        return color().alpha() > 0 ? QBrush(color()) : QBrush();

    const bool vertical = shading->orientation() == QQuickGradient::Vertical;
    QLinearGradient linear({0, 0}, vertical ? QPointF(0, height()) : QPointF(width(), 0));
    linear.setStops(shading->gradientStops());
    return linear;
}

} // namespace tirvo
