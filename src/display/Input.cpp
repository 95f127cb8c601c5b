/*
 * Routes pointer and key events to the clips they concern. A press, release or wheel turn goes to
 * the topmost shape and then to its ancestors, while a move goes to the current drag and then to
 * the watches. Handlers may call back in or rebuild views, so the shared state (pointer, drag,
 * focus, modal list, watches) is updated before they run.
 */
#include "display/Input.h"

#include "display/Scene.h"

#include <QQmlExpression>

#include <algorithm>

namespace tirvo {
namespace {

QQuickItem* topmostShape(QQuickItem* item, QPointF scenePoint)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const bool shape = isShape(item);
    // The rectangle test rules out an item scaled to nothing, which maps any point into itself.
    const bool inside = (shape || item->clip()) &&
                        item->mapRectToScene(boxOf(item)).contains(scenePoint) &&
                        boxOf(item).contains(item->mapFromScene(scenePoint));
    // A clipping item hides what lies beyond its box, so its children are skipped there. Other
    // items' children may reach outside their parent and are still searched.
    if (item->clip() && !inside)
        return nullptr;

    QList<QQuickItem*> children = item->childItems();
    // Siblings of equal z keep their painting order. Children A, B, C with z 0, 1, 0 sort to A, C,
    // B and are tried as B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = topmostShape(*child, scenePoint))
            return found;
    }
    return shape && inside ? item : nullptr;
}

bool isField(const Clip& clip)
{
    return clip && clip.item()->inherits("QQuickTextInput");
}

void placeCursor(QQuickItem* field, QPointF point)
{
    QQmlExpression position(qmlContext(field), field,
                            QString("positionAt(%1, %2)").arg(point.x()).arg(point.y()));
    field->setProperty("cursorPosition", position.evaluate());
}

} // namespace

void Input::press(QPointF position)
{
    m_pointer = position;
    const Clip target = shapeAt(position);
    focus(isField(target) ? target : Clip());
    if (isField(target))
        placeCursor(target.item(), target.item()->mapFromItem(m_scene.root(), position));
    bubble({target, {}, position}, &Node::pressed);
}

void Input::move(QPointF position)
{
    m_pointer = position;
    if (m_drag.clip.parent()) {
        // Gripped at 130 with the clip at 100, the grip is 30. A pointer at 150 then asks for 120,
        // and a range ending at 110 holds the clip there.
        const QPointF place = pointerBeside(m_drag.clip) - m_drag.grip;
        m_drag.clip.moveTo(std::clamp(place.x(), m_drag.range.left(), m_drag.range.right()),
                           std::clamp(place.y(), m_drag.range.top(), m_drag.range.bottom()));
    }
    tellWatches([](PointerWatch& watch) { fire(watch.m_moved); });
}

void Input::release(QPointF position)
{
    // A release elsewhere counts as a last move, so the drag and the watches reach the final
    // point.
    if (position != m_pointer)
        move(position);
    m_drag = {};
    const Clip target = shapeAt(position);
    bubble({target, {}, position}, &Node::released);
    tellWatches([&](PointerWatch& watch) {
        // Stopped first, so that the handler may start this watch again or destroy it.
        watch.stop();
        fire(watch.m_released, PointerEvent{target, {}, position});
    });
}

void Input::wheel(QPointF position, double notches)
{
    bubble({shapeAt(position), {}, position, notches}, &Node::wheeled);
}

void Input::enter()
{
    // While a modal clip is displayed, Enter never reaches the general listeners, even when the
    // focused field has no handler for it.
    const Clip sheet = modal();
    if (sheet && !sheet.contains(m_focus))
        return;
    if (m_focus.displayed() && m_scene.nodeOf(m_focus.item()).entered)
        fire(m_scene.nodeOf(m_focus.item()).entered);
    else if (!sheet)
        entered.notify();
}

Clip Input::shapeAt(QPointF position) const
{
    m_scene.tidy();
    QQuickItem* root = m_scene.root();
    return m_scene.clipOf(topmostShape(root, root->mapToScene(position)));
}

void Input::startDrag(const Clip& clip, const QRectF& range)
{
    // Normalized because std::clamp in move() needs a lower bound that doesn't exceed the upper.
    if (clip.parent())
        m_drag = {clip, range.normalized(), pointerBeside(clip) - clip.item()->position()};
}

void Input::stopDrag(const Clip& clip)
{
    if (m_drag.clip == clip)
        m_drag = {};
}

void Input::focus(const Clip& field)
{
    if (field == m_focus)
        return;
    if (const Clip old = std::exchange(m_focus, field)) {
        old.item()->setFocus(false);
        fire(m_scene.nodeOf(old.item()).blurred);
    }
    if (field) {
        field.item()->forceActiveFocus();
        fire(m_scene.nodeOf(field.item()).focused);
    }
}

void Input::beginModal(const Clip& clip)
{
    m_modals.removeAll(Clip());
    m_modals.prepend(clip);
    focus({});
}

Clip Input::modal() const
{
    // The list is newest first: after A and then B it is B, A, and hiding B makes a still
    // displayed A modal again.
    const auto found = std::ranges::find_if(m_modals, &Clip::displayed);
    return found == m_modals.end() ? Clip() : *found;
}

void Input::dropFocusIn(const Clip& view)
{
    if (view.contains(m_focus))
        focus({});
}

QPointF Input::pointerBeside(const Clip& clip) const
{
    return clip.item()->parentItem()->mapFromItem(m_scene.root(), m_pointer);
}

void Input::bubble(PointerEvent event, PointerHandler Node::*handler)
{
    // The road is fixed first, because a handler may rebuild the view that it belongs to.
    QList<Clip> road;
    for (Clip clip = event.target; clip; clip = clip.parent())
        road += clip;
    for (const Clip& clip : road) {
        event.current = clip;
        if (clip)
            fire(m_scene.nodeOf(clip.item()).*handler, event);
    }
}

template <typename Tell>
void Input::tellWatches(Tell tell)
{
    // Goes through a copy, as a handler may start or stop watches. One stopped meanwhile is passed
    // over, and one started waits for the next event.
    for (PointerWatch* watch : QList(m_watches)) {
        if (m_watches.contains(watch))
            tell(*watch);
    }
}

void PointerWatch::start(PointerHandler released, Action moved)
{
    stop();
    m_released = std::move(released);
    m_moved = std::move(moved);
    m_input.m_watches += this;
}

// Does nothing when the watch isn't listed. The destructor calls it too, so the Input must outlive
// its watches.
void PointerWatch::stop()
{
    m_input.m_watches.removeOne(this);
}

} // namespace tirvo
