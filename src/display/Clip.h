#pragma once

#include "display/Lifetime.h"
#include "display/Motion.h"

#include <QList>
#include <QRectF>
#include <QString>

class QColor;
class QQuickItem;
class QVariant;

namespace tirvo {

class Field;
class Node;
class Picture;
class Text;
struct PointerEvent;

using PointerHandler = std::function<void(const PointerEvent&)>;

/// A handle to a named item of a view. Copies mean the same item, so even a const handle can change
/// it. Once the item has been removed, setters do nothing and getters give zero.
class Clip
{
public:
    Clip() = default;
    explicit Clip(std::weak_ptr<Node> node) : m_node(std::move(node)) {}

    explicit operator bool() const { return node() != nullptr; }
    bool operator==(const Clip& other) const { return node() == other.node(); }

    // Children. A path is names joined by dots, each the nearest descendant so named; a number is
    // a child by its index. All but find() end the program when the child is missing.
    Clip operator[](const QString& path) const;
    Text text(const QString& path) const;
    Field field(const QString& path) const;
    Clip find(const QString& path) const;

    QString name() const;
    void setName(const QString& name) const;
    Clip parent() const;
    /// Whether `other` is this clip or lies somewhere inside it.
    bool contains(const Clip& other) const;

    // Place and size, in the parent's units.
    double x() const;
    double y() const;
    double scaleX() const;
    double scaleY() const;
    double alpha() const;
    /// A `Clip` of QML is as large as its content, hidden or not, and setting its size scales it.
    /// Any other item has a box, and setting its size resizes that.
    double width() const;
    double height() const;
    /// What the content covers, in the clip's own units.
    QRectF bounds() const;
    QRectF stageRect() const;
    QPointF toStage(QPointF point) const;
    QPointF fromStage(QPointF point) const;

    /// Takes the pose at once. Running animations go on.
    void set(const Pose& pose) const;
    void setX(double x) const { set({.x = x}); }
    void setY(double y) const { set({.y = y}); }
    void moveTo(double x, double y) const { set({.x = x, .y = y}); }
    void setWidth(double width) const { set({.width = width}); }
    void setHeight(double height) const { set({.height = height}); }
    void setSize(double width, double height) const { set({.width = width, .height = height}); }
    void setScale(double scale) const { set({.scale = scale}); }
    void setAlpha(double alpha) const { set({.alpha = alpha}); }
    /// Sets the `width` and `height` that the view lays itself out by, without scaling anything.
    void setBox(double width, double height) const;
    void setTint(const QColor& tint) const;
    /// Sets a property that the view declares.
    void setProperty(const char* name, const QVariant& value) const;

    /// The clip's own switch, whatever its parents show.
    bool visible() const;
    /// Whether the clip and all its parents are visible, up to the stage.
    bool displayed() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    /// Runs `action` after each `setVisible`. A clip has one.
    void onVisibility(Action action) const;

    /// Replaces the clip's running animation. `done` runs at the end, unless it is replaced too.
    void animate(const Pose& to, Motion motion, Action done = {}) const;
    /// Animates, and hides the clip at the end.
    void animateOut(const Pose& to, Motion motion) const;
    void stopAnimation() const;

    // The timeline. Frames count from 1; playing wraps from the last to the first.
    int frame() const;
    void gotoAndStop(int frame) const;
    void gotoAndPlay(int frame) const;
    void play() const;
    void stop() const;
    /// Runs `script` each time the clip enters that frame.
    void onFrame(int frame, Action script) const;
    void stopsOn(std::initializer_list<int> frames) const;

    // As a holder. Children are counted from the back.
    QList<Clip> children() const;
    int childCount() const;
    int indexOf(const Clip& child) const;
    /// Puts `child` in front, taking it from where it was.
    void add(const Clip& child) const;
    /// Adds a picture that covers `place`. An animation plays while it is on the stage.
    Clip addPicture(const Picture& picture, const QRectF& place) const;
    /// The picture that this clip is, or that its first child is.
    const Picture* picture() const;
    void swapChildren(int first, int second) const;
    /// Destroys every child.
    void clear() const;
    /// Takes the clip off its parent and keeps it for later.
    void detach() const;
    /// Destroys the clip.
    void remove() const;

    // The pointer. A clip has one handler of each kind; an empty one unbinds it.
    void onPress(PointerHandler handler) const;
    void onRelease(PointerHandler handler) const;
    void onWheel(PointerHandler handler) const;
    /// Follows the pointer, keeping its position within `range`, until the pointer is released.
    void startDrag(const QRectF& range) const;
    void stopDrag() const;

    /// For code that works with Qt Quick itself.
    QQuickItem* item() const;

protected:
    std::shared_ptr<Node> node() const;

private:
    std::weak_ptr<Node> m_node;
};

struct PointerEvent
{
    Clip target;        ///< the shape under the pointer
    Clip current;       ///< the clip whose handler runs
    QPointF position;   ///< in stage pixels
    double notches = 0; ///< how far the wheel has turned, positive away from the user
};

} // namespace tirvo
