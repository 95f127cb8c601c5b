/*
 * Reads and writes the animated properties, visibility and frames of a Qt Quick item. Position,
 * size, opacity and phase are stored by the item itself, while scale and turns are kept in the
 * node and reach the item as the matrix of a Placement. valuesFor() turns a pose into values that
 * setValue() takes one at a time. A change of value, visibility or frame schedules tidying in the
 * Scene before it is made.
 */
#include "display/Node.h"

#include "display/ClipItem.h"
#include "display/Scene.h"

#include <private/qquickitem_p.h>

#include <algorithm>
#include <cmath>

namespace tirvo {

/// Scale and rotation about an item's origin.
class Placement : public QQuickTransform
{
public:
    // The item is the QObject parent and so deletes the transform; the node keeps only a plain
    // pointer to it.
    explicit Placement(QQuickItem* item) : QQuickTransform(item) { appendToItem(item); }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= m_matrix; }

    void set(const QMatrix4x4& matrix)
    {
        // Without this, projecting again would mark the item dirty even when nothing had changed.
        if (matrix == m_matrix)
            return;
        m_matrix = matrix;
        update();
    }

private:
    QMatrix4x4 m_matrix;
};

namespace {

// Measures in the item's own units, so its own scale doesn't count. Hidden children do count, and
// an item that clips ends at its box whatever its children do.
QRectF boundsOf(QQuickItem* item)
{
    if (item->clip())
        return boxOf(item);

    QRectF bounds = isShape(item) ? boxOf(item) : QRectF();
    for (QQuickItem* child : item->childItems()) {
        // Qt's own mapping goes by way of the window, and so fails under a parent scaled to
        // nothing.
        QTransform toParent;
        QQuickItemPrivate::get(child)->itemToParentTransform(toParent);
        if (const QRectF inner = boundsOf(child); !inner.isEmpty())
            bounds |= toParent.mapRect(inner);
    }
    return bounds;
}

} // namespace

bool isShape(const QQuickItem* item)
{
    return item->flags().testFlag(QQuickItem::ItemHasContents) ||
           qobject_cast<const AreaItem*>(item);
}

QRectF boxOf(const QQuickItem* item)
{
    return {QPointF(), item->size()};
}

Node::Node(Scene& scene, QQuickItem* item)
    : scene(scene), item(item), clip(qobject_cast<ClipItem*>(item))
{}

Node::Values Node::valuesFor(const Pose& pose) const
{
    Values values;
    const auto take = [&](Property property, std::optional<double> value) {
        if (value && std::isfinite(*value))
            values.emplace_back(property, *value);
    };
    take(Property::X, pose.x);
    take(Property::Y, pose.y);
    take(Property::ScaleX, pose.scaleX ? pose.scaleX : pose.scale);
    take(Property::ScaleY, pose.scaleY ? pose.scaleY : pose.scale);
    take(Property::Alpha, pose.alpha);
    take(Property::TurnX, pose.rotationX);
    take(Property::TurnY, pose.rotationY);
    take(Property::TurnZ, pose.rotationZ);
    take(Property::Phase, pose.phase);

    if (!clip) {
        take(Property::Width, pose.width);
        take(Property::Height, pose.height);
    } else if (pose.width || pose.height) {
        // For a Clip, width and height become scales of its unscaled content: content 200 wide and
        // a pose 100 wide give ScaleX 0.5. Empty content has no usable size to divide by, so it
        // yields no value.
        if (const QRectF content = bounds(); !content.isEmpty()) {
            if (pose.width)
                take(Property::ScaleX, *pose.width / content.width());
            if (pose.height)
                take(Property::ScaleY, *pose.height / content.height());
        }
    }
    return values;
}

double Node::value(Property property) const
{
    switch (property) {
    // clang-format off
    case Property::X: return item->x();
    case Property::Y: return item->y();
    case Property::Width: return item->width();
    case Property::Height: return item->height();
    case Property::ScaleX: return m_scaleX;
    case Property::ScaleY: return m_scaleY;
    case Property::Alpha: return item->opacity();
    case Property::TurnX: return m_turnX;
    case Property::TurnY: return m_turnY;
    case Property::TurnZ: return m_turnZ;
    case Property::Phase: return clip ? clip->phase() : 0;
        // clang-format on
    }
    Q_UNREACHABLE();
}

void Node::setValue(Property property, double value)
{
    if (value == this->value(property))
        return;
    scene.scheduleTidying();

    // The item stores position, size, opacity and phase itself, so those cases return at once.
    // Scale and turns go on to the matrix below.
    switch (property) {
    // clang-format off
    case Property::X: return item->setX(value);
    case Property::Y: return item->setY(value);
    case Property::Width: return item->setWidth(std::max(0.0, value));
    case Property::Height: return item->setHeight(std::max(0.0, value));
    case Property::Alpha: return item->setOpacity(value);
    case Property::Phase: Q_ASSERT(clip); return clip->setPhase(value);
    case Property::ScaleX: m_scaleX = value; break;
    case Property::ScaleY: m_scaleY = value; break;
    case Property::TurnX: m_turnX = value; break;
    case Property::TurnY: m_turnY = value; break;
    case Property::TurnZ: m_turnZ = value; break;
        // clang-format on
    }
    if (turned())
        scene.keepProjected(*this);
    project();
}

void Node::project()
{
    if (!m_placement)
        m_placement = new Placement(item);
    m_placement->set(matrix());
}

QMatrix4x4 Node::matrix() const
{
    QMatrix4x4 matrix;
    // The perspective makes w equal to 1 + z / distance around the centre: a point turned to z =
    // distance gets w = 2 and lands at half its offset from the centre.
    if (turned()) {
        const auto [centre, distance] = scene.eyeFor(item);
        QMatrix4x4 perspective;
        perspective(3, 2) = float(1 / distance);
        matrix.translate(QVector3D(centre));
        matrix *= perspective;
        matrix.translate(QVector3D(-centre));
    }
    // These take effect in reverse: first the scale, then the turns about x, y and z, and last the
    // perspective.
    matrix.rotate(float(m_turnZ), 0, 0, 1);
    matrix.rotate(float(m_turnY), 0, 1, 0);
    matrix.rotate(float(m_turnX), 1, 0, 0);
    matrix.scale(float(m_scaleX), float(m_scaleY));

    // Flattened, a turned clip inside a turned clip looks the same under every renderer.
    return turned() ? QMatrix4x4(matrix.toTransform()) : matrix;
}

QRectF Node::bounds() const
{
    return clip || boxOf(item).isEmpty() ? boundsOf(item) : boxOf(item);
}

bool Node::shown() const
{
    // explicitVisible is the item's own flag, whereas isVisible() is also false under a hidden
    // parent.
    return m_shownWhenCulled.value_or(bool(QQuickItemPrivate::get(item)->explicitVisible));
}

void Node::setShown(bool shown)
{
    if (shown == this->shown())
        return;
    scene.scheduleTidying();
    // A culled item has to stay hidden, so the wish is only stored until setCulled(false) applies
    // it.
    if (m_shownWhenCulled)
        m_shownWhenCulled = shown;
    else
        item->setVisible(shown);
}

void Node::setCulled(bool culled)
{
    if (culled == m_shownWhenCulled.has_value())
        return;
    // Read before the stored wish is cleared. Afterwards shown() would see the hiding done by
    // culling, and the item would never come back.
    const bool wanted = shown();
    m_shownWhenCulled = culled ? std::optional(wanted) : std::nullopt;
    item->setVisible(wanted && !culled);
}

int Node::frame() const
{
    return clip ? clip->frame() : 1;
}

int Node::frames() const
{
    return clip ? clip->frames() : 1;
}

void Node::enterFrame(int frame)
{
    Q_ASSERT_X(clip, qPrintable(item->objectName()), "only a Clip has frames");
    // With 5 frames, 0 becomes 1 and 9 becomes 5; with a count of 0 only the lower limit holds.
    frame = std::max(1, clip->frames() > 0 ? std::min(frame, clip->frames()) : frame);
    // Entering the current frame again doesn't run its script a second time.
    if (frame == clip->frame())
        return;
    scene.scheduleTidying();
    clip->setFrame(frame);
    if (const auto script = scripts.find(frame); script != scripts.end())
        fire(script->second);
}

} // namespace tirvo
