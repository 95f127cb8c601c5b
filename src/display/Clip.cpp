/*
 * Lets callers handle Qt Quick items through weak handles to their nodes. Calls look the node up
 * first and fall back to zero, an empty handle or doing nothing when it is gone. Values are read
 * and written through the node, while the scene behind it supplies animations, dragging and the
 * handles of other items. An item has two parents here, the visual one and the QObject one that
 * owns it, and adding or detaching changes both together.
 */
#include "display/Clip.h"

#include "display/ClipItem.h"
#include "display/Input.h"
#include "display/PictureItem.h"
#include "display/Scene.h"
#include "display/Text.h"

namespace tirvo {
namespace {

QQuickItem* nearestNamed(const QQuickItem* from, const QString& name)
{
    // Goes level by level, with the list serving as the queue, so a shallow match wins over a
    // deeper one. On the same level, the one found under the earlier parent or further back wins.
    QList<QQuickItem*> queue = from->childItems();
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue[i]->objectName() == name)
            return queue[i];
        queue += queue[i]->childItems();
    }
    return nullptr;
}

double valueOf(const std::shared_ptr<Node>& node, Node::Property property)
{
    return node ? node->value(property) : 0;
}

} // namespace

std::shared_ptr<Node> Clip::node() const
{
    // A node can outlast its item while something such as an animation step holds it, so the flag
    // is checked too.
    auto node = m_node.lock();
    return node && !node->removed ? node : nullptr;
}

Clip Clip::find(const QString& path) const
{
    QQuickItem* found = item();
    for (const QString& step : path.split(u'.')) {
        if (!found)
            break;
        bool numbered = false;
        const int index = step.toInt(&numbered);
        // A step that reads as a number is taken as an index, never as a name, and one out of
        // range gives null. For "list.2" this is the third child of the nearest `list`.
        found = numbered ? found->childItems().value(index) : nearestNamed(found, step);
    }
    return found ? node()->scene.clipOf(found) : Clip();
}

Clip Clip::operator[](const QString& path) const
{
    Clip child = find(path);
    if (!child)
        qFatal("The view \"%s\" has no child \"%s\"", qPrintable(name()), qPrintable(path));
    return child;
}

Text Clip::text(const QString& path) const
{
    return Text((*this)[path]);
}

Field Clip::field(const QString& path) const
{
    return Field((*this)[path]);
}

QString Clip::name() const
{
    return *this ? item()->objectName() : QString();
}

void Clip::setName(const QString& name) const
{
    if (*this)
        item()->setObjectName(name);
}

Clip Clip::parent() const
{
    const auto self = node();
    if (!self || self->item == self->scene.root())
        return {};
    return self->scene.clipOf(self->item->parentItem());
}

bool Clip::contains(const Clip& other) const
{
    return *this && other && (other == *this || item()->isAncestorOf(other.item()));
}

double Clip::x() const
{
    return valueOf(node(), Node::Property::X);
}

double Clip::y() const
{
    return valueOf(node(), Node::Property::Y);
}

double Clip::scaleX() const
{
    return valueOf(node(), Node::Property::ScaleX);
}

double Clip::scaleY() const
{
    return valueOf(node(), Node::Property::ScaleY);
}

double Clip::alpha() const
{
    return valueOf(node(), Node::Property::Alpha);
}

double Clip::width() const
{
    // The scale is negative on a mirrored clip: 50 wide at -2 still gives 100.
    return bounds().width() * std::abs(scaleX());
}

double Clip::height() const
{
    return bounds().height() * std::abs(scaleY());
}

QRectF Clip::bounds() const
{
    return *this ? node()->bounds() : QRectF();
}

QRectF Clip::stageRect() const
{
    return *this ? item()->mapRectToItem(node()->scene.root(), bounds()) : QRectF();
}

QPointF Clip::toStage(QPointF point) const
{
    return *this ? item()->mapToItem(node()->scene.root(), point) : QPointF();
}

QPointF Clip::fromStage(QPointF point) const
{
    return *this ? item()->mapFromItem(node()->scene.root(), point) : QPointF();
}

void Clip::set(const Pose& pose) const
{
    if (const auto self = node()) {
        for (const auto& [property, value] : self->valuesFor(pose))
            self->setValue(property, value);
    }
}

void Clip::setBox(double width, double height) const
{
    if (*this)
        item()->setSize({width, height});
}

void Clip::setTint(const QColor& tint) const
{
    setProperty("tint", tint);
}

void Clip::setProperty(const char* name, const QVariant& value) const
{
    // QObject answers false for a property the class doesn't declare and for a value it can't
    // convert, so both end the program.
    if (*this && !item()->setProperty(name, value))
        qFatal("The view \"%s\" has no property \"%s\"", qPrintable(this->name()), name);
}

bool Clip::visible() const
{
    return *this && node()->shown();
}

bool Clip::displayed() const
{
    Clip clip = *this;
    // Climbs until a clip is hidden or has no parent. Only a climb that ends at the root, itself
    // visible, counts as displayed.
    while (clip.visible() && clip.parent())
        clip = clip.parent();
    return clip.visible() && clip.item() == node()->scene.root();
}

void Clip::setVisible(bool visible) const
{
    if (const auto self = node()) {
        self->setShown(visible);
        fire(self->visibilitySet);
    }
}

void Clip::onVisibility(Action action) const
{
    if (*this)
        node()->visibilitySet = std::move(action);
}

void Clip::animate(const Pose& to, Motion motion, Action done) const
{
    if (const auto self = node())
        self->scene.animator().startTween(*self, to, motion, std::move(done));
}

void Clip::animateOut(const Pose& to, Motion motion) const
{
    animate(to, motion, [clip = *this] { clip.hide(); });
}

void Clip::stopAnimation() const
{
    if (const auto self = node())
        self->scene.animator().stopTween(*self);
}

int Clip::frame() const
{
    return *this ? node()->frame() : 0;
}

void Clip::gotoAndStop(int frame) const
{
    // Stops first and enters after, so that a script on that frame has the last word and may call
    // play().
    stop();
    if (const auto self = node())
        self->enterFrame(frame);
}

void Clip::gotoAndPlay(int frame) const
{
    // Plays first, so that a frame given to stopsOn() can stop the clip as it is entered. In the
    // other order, play() would undo that stop.
    play();
    if (const auto self = node())
        self->enterFrame(frame);
}

void Clip::play() const
{
    if (const auto self = node()) {
        Q_ASSERT_X(self->frames() > 1, qPrintable(name()), "a timeline needs its frames counted");
        self->scene.animator().play(*self);
    }
}

void Clip::stop() const
{
    if (const auto self = node())
        self->scene.animator().stop(*self);
}

void Clip::onFrame(int frame, Action script) const
{
    if (*this)
        node()->scripts[frame] = std::move(script);
}

void Clip::stopsOn(std::initializer_list<int> frames) const
{
    for (const int frame : frames)
        onFrame(frame, [clip = *this] { clip.stop(); });
}

QList<Clip> Clip::children() const
{
    QList<Clip> children;
    if (const auto self = node()) {
        for (QQuickItem* child : self->item->childItems())
            children += self->scene.clipOf(child);
    }
    return children;
}

int Clip::childCount() const
{
    return *this ? int(item()->childItems().size()) : 0;
}

int Clip::indexOf(const Clip& child) const
{
    return *this ? int(item()->childItems().indexOf(child.item())) : -1;
}

void Clip::add(const Clip& child) const
{
    if (!*this || !child)
        return;
    // Needed for a child that is already here: Qt ignores a parent that doesn't change, so the
    // child would keep its place instead of coming to the front.
    child.detach();
    child.item()->setParent(item());
    child.item()->setParentItem(item());
    child.node()->setCulled(false);
    node()->scene.scheduleTidying();
}

Clip Clip::addPicture(const Picture& picture, const QRectF& place) const
{
    const auto self = node();
    if (!self)
        return {};

    auto* view = new PictureItem(self->scene, picture, self->clip ? self->clip->rounding() : 0);
    Clip added = self->scene.adopt(view);
    added.set({.x = place.x(), .y = place.y(), .width = place.width(), .height = place.height()});
    add(added);
    if (picture.animated()) {
        // The raw pointer holds good because the animator drops a loop whose item is gone. Played
        // frames become milliseconds, and as they count only while the item can be seen, the
        // animation resumes where it paused.
        self->scene.animator().loopWhileSeen(view, [view](qint64 played) {
            view->showMoment(played * 1000 / Ticker::FramesPerSecond);
        });
    }
    return added;
}

const Picture* Clip::picture() const
{
    for (QQuickItem* candidate : {item(), find("0").item()}) {
        if (const auto* view = dynamic_cast<PictureItem*>(candidate))
            return &view->picture();
    }
    return nullptr;
}

void Clip::swapChildren(int first, int second) const
{
    const auto [back, front] = std::minmax(first, second);
    if (back == front || back < 0 || front >= childCount())
        return;
    const QList<QQuickItem*> items = item()->childItems();
    // To swap 1 and 3 in A B C D, D goes behind B, giving A D B C, and then B goes after C, giving
    // A D C B. Neighbours need only the first move.
    items[front]->stackBefore(items[back]);
    if (front - back > 1)
        items[back]->stackAfter(items[front - 1]);
}

void Clip::clear() const
{
    // children() returns a list of its own, so the removals don't disturb the walk.
    for (const Clip& child : children())
        child.remove();
}

void Clip::detach() const
{
    if (const auto self = node(); self && self->item->parentItem()) {
        self->item->setParentItem(nullptr);
        // The root takes over as owner, so the item outlives the parent it left and goes with the
        // root unless it is added elsewhere.
        self->item->setParent(self->scene.root());
    }
}

void Clip::remove() const
{
    // Hidden first, or looping children would take their loss of a parent for being shown.
    hide();
    // Looked up again, because an action set by onVisibility() may have removed the clip already.
    // Deleting null does nothing.
    delete item();
}

void Clip::onPress(PointerHandler handler) const
{
    if (*this)
        node()->pressed = std::move(handler);
}

void Clip::onRelease(PointerHandler handler) const
{
    if (*this)
        node()->released = std::move(handler);
}

void Clip::onWheel(PointerHandler handler) const
{
    if (*this)
        node()->wheeled = std::move(handler);
}

void Clip::startDrag(const QRectF& range) const
{
    if (*this)
        node()->scene.input().startDrag(*this, range);
}

void Clip::stopDrag() const
{
    if (*this)
        node()->scene.input().stopDrag(*this);
}

QQuickItem* Clip::item() const
{
    const auto self = node();
    return self ? self->item : nullptr;
}

} // namespace tirvo
