/*
 * Puts in place of QML's Rectangle one that paints through QPainter when it has rounded corners
 * and the software renderer is in use; otherwise Qt's own node does the drawing.
 * RectangleItem::updatePaintNode() copies the geometry, fill and border into a RoundedBox and
 * hands it to a RoundedNode. The node paints from that copy in render(), without reading the item.
 * smoothRectangles() registers the type, and must run before the views that rely on it are loaded.
 */
#include "display/RectangleItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <private/qquickrectangle_p.h>

#include <algorithm>
#include <mutex>

namespace tirvo {
namespace {

struct RoundedBox
{
    QRectF rect;
    double radius = 0;
    QBrush fill;
    double borderWidth = 0;
    QColor borderColour;

    QPainterPath outline(double inset) const
    {
        QPainterPath path;
        // The corner shrinks with the inset, so that the outlines stay concentric: radius 10 gives
        // 6 at an inset of 4, and a square corner at 12.
        const double corner = std::max(0.0, radius - inset);
        path.addRoundedRect(rect.adjusted(inset, inset, -inset, -inset), corner, corner);
        return path;
    }

    void paint(QPainter& painter) const
    {
        // Half under a solid border, the fill neither shows round it nor leaves a gap inside it.
        const double inset = borderColour.alpha() == 255 ? borderWidth / 2 : borderWidth;
        if (fill.gradient() || fill.color().alpha() > 0)
            painter.fillPath(outline(inset), fill);
        if (borderWidth > 0) {
            QPainterPath ring = outline(0);
            // A path is filled by the odd-even rule unless told otherwise, so the inner outline
            // cuts a hole and only the ring is coloured.
            ring.addPath(outline(borderWidth));
            painter.fillPath(ring, borderColour);
        }
    }
};

class RoundedNode : public QSGRenderNode
{
public:
    explicit RoundedNode(QQuickWindow* window) : m_window(window) {}

    void setBox(const RoundedBox& box)
    {
        m_box = box;
        markDirty(DirtyMaterial);
    }

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_box.rect; }

    void render(const RenderState* state) override
    {
        if (state->clipRegion()->isEmpty())
            return;
        auto& painter = *static_cast<QPainter*>(m_window->rendererInterface()->getResource(
            m_window, QSGRendererInterface::PainterResource));
        // The region is already in the coordinates of the target, so it is set before the
        // transform, which would otherwise move and scale it.
        painter.setClipRegion(*state->clipRegion());
        painter.setTransform(matrix()->toTransform());
        painter.setOpacity(inheritedOpacity());
        painter.setRenderHint(QPainter::Antialiasing);
        m_box.paint(painter);
    }

private:
    QQuickWindow* m_window;
    RoundedBox m_box;
};

class RectangleItem : public QQuickRectangle
{
public:
    // The border is made on first use, which must not be on a render thread.
    RectangleItem() { border(); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override
    {
        const bool smooth =
            radius() > 0 && !boundingRect().isEmpty() &&
            window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        // Neither kind of node can be cast to the other. When a change of radius, size or renderer
        // calls for the other kind, the old node is deleted and a new one made.
        if (old && smooth != (old->type() == QSGNode::RenderNodeType))
            delete std::exchange(old, nullptr);
        if (!smooth)
            return QQuickRectangle::updatePaintNode(old, data);

        auto* node = old ? static_cast<RoundedNode*>(old) : new RoundedNode(window());
        // A box of 100 by 20 with a radius of 50 gets 10, and its border can't be wider than 10
        // either.
        const double half = std::min(width(), height()) / 2;
        const QQuickPen& pen = *border();
        node->setBox({boundingRect(), std::min(radius(), half), fill(),
                      pen.isValid() ? std::min(pen.width(), half) : 0, pen.color()});
        return node;
    }

private:
    QBrush fill() const
    {
        const auto* declared = qobject_cast<QQuickGradient*>(gradient().toQObject());
        if (!declared)
            return color();
        const bool vertical = declared->orientation() == QQuickGradient::Vertical;
        QLinearGradient ramp({}, vertical ? QPointF(0, height()) : QPointF(width(), 0));
        ramp.setStops(declared->gradientStops());
        return ramp;
    }
};

} // namespace

void smoothRectangles()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        for (const char* uri : {"Tirvo.Display", "Tirvo.Look"})
            qmlRegisterType<RectangleItem>(uri, 1, 0, "Rectangle");
    });
}

} // namespace tirvo
