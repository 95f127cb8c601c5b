#pragma once

#include "display/Clip.h"

#include <QMatrix4x4>

#include <map>

namespace tirvo {

class ClipItem;
class Placement;
class Scene;

/// What the display layer knows about an item beyond what Qt Quick does. It lives as long as the
/// item, and `Clip` is the handle to it.
class Node : public std::enable_shared_from_this<Node>
{
public:
    enum class Property { X, Y, Width, Height, ScaleX, ScaleY, Alpha, TurnX, TurnY, TurnZ, Phase };
    using Values = std::vector<std::pair<Property, double>>;

    Node(Scene& scene, QQuickItem* item);

    Clip handle() { return Clip(weak_from_this()); }

    /// The properties that take this item to the pose.
    Values valuesFor(const Pose& pose) const;
    double value(Property property) const;
    void setValue(Property property, double value);
    /// Renews the perspective after the item or one of its parents has moved.
    void project();
    bool turned() const { return m_turnX != 0 || m_turnY != 0; }

    QRectF bounds() const;

    /// The item's own switch, which neither its parents nor culling change.
    bool shown() const;
    void setShown(bool shown);
    /// A culled item is out of the scene graph, because it lies off the stage.
    void setCulled(bool culled);

    int frame() const;
    int frames() const;
    void enterFrame(int frame);

    Scene& scene;
    QQuickItem* const item;
    ClipItem* const clip; ///< the item, when it is a `Clip` of QML

    /// A node outlasts its item for as long as one of its own callbacks is running.
    bool removed = false;
    std::optional<QRectF> rowBounds; ///< measured once, for culling
    std::map<int, Action> scripts;
    PointerHandler pressed;
    PointerHandler released;
    Action visibilitySet;
    PointerHandler wheeled;

    std::optional<QString> text; ///< as it was given, before it was made drawable
    Action focused;
    Action blurred;
    Action entered;

private:
    QMatrix4x4 matrix() const;

    Placement* m_placement = nullptr;
    std::optional<bool> m_shownWhenCulled;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_turnX = 0;
    double m_turnY = 0;
    double m_turnZ = 0;
};

/// Whether the item is something that a press can land on.
bool isShape(const QQuickItem* item);
/// The item's own box. Qt's bounding rectangle won't do: that of a text or a field covers only the
/// letters.
QRectF boxOf(const QQuickItem* item);

} // namespace tirvo
