/*
 * Moves everything on once per frame: timelines first, then tweens, then loops. Runs hold their
 * nodes weakly, and an emptied handle marks a run as over, whether its node died, it was stopped
 * or it finished. Such runs are swept out after both walks, as callbacks may start or stop others
 * meanwhile. Starting something wakes the beat, and it rests again once no timeline or tween is
 * left and no loop is displayed.
 */
#include "display/Animator.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace tirvo {
namespace {

template <typename Runs>
void endRunsOf(const Node& node, Runs& runs)
{
    for (auto& run : runs) {
        if (run.node.lock().get() == &node)
            run.node.reset();
    }
}

bool canBeSeen(const QQuickItem* item)
{
    // A point is enough for a clip, whose own box is empty.
    QRectF box = item->mapRectToScene(item->boundingRect()).adjusted(-1, -1, 1, 1);
    // An ancestor at zero opacity hides the item, and each one that clips cuts the box down to
    // what shows through.
    for (const QQuickItem* part = item; part; part = part->parentItem()) {
        if (part->opacity() == 0)
            return false;
        if (part->clip())
            box &= part->mapRectToScene(boxOf(part));
    }
    return box.intersects(QRectF(QPointF(), item->window()->size()));
}

} // namespace

void Animator::startTween(Node& node, const Pose& to, Motion motion, Action done)
{
    stopTween(node);
    wake();
    const Run run{node.weak_from_this(), m_ticker.frame() + motion.delay};
    m_tweens.push_back({run, to, motion, std::move(done)});
}

void Animator::stopTween(const Node& node)
{
    endRunsOf(node, m_tweens);
}

void Animator::play(Node& node)
{
    stop(node);
    wake();
    m_timelines.push_back({node.weak_from_this(), m_ticker.frame()});
}

void Animator::stop(const Node& node)
{
    endRunsOf(node, m_timelines);
}

void Animator::loopWhileSeen(QQuickItem* item, std::function<void(qint64)> show)
{
    m_loops.push_back({item, std::move(show)});
    const auto wakeIfShown = [this, item] {
        if (item->isVisible() && item->window())
            wake();
    };
    QObject::connect(item, &QQuickItem::visibleChanged, item, wakeIfShown);
    QObject::connect(item, &QQuickItem::windowChanged, item, wakeIfShown);
    wakeIfShown();
}

void Animator::wake()
{
    if (!m_beat.running())
        m_beat.everyFrame([this] { step(); });
}

void Animator::step()
{
    for (const Run& timeline : m_timelines) {
        const auto node = timeline.node.lock();
        // A run begun in this very frame waits for the next, so the frame that gotoAndPlay()
        // enters stays up before the timeline moves on.
        if (!node || timeline.start >= m_ticker.frame())
            continue;
        const int frame = node->frame();
        node->enterFrame(frame == node->frames() ? 1 : frame + 1);
    }
    for (Tween& tween : m_tweens) {
        if (const auto node = tween.node.lock(); node && tween.start < m_ticker.frame())
            step(tween, *node);
    }

    const auto over = [](const Run& run) { return run.node.expired(); };
    m_timelines.remove_if(over);
    m_tweens.remove_if(over);
    // stepLoops() stands first, because behind the other tests it would be skipped while a tween
    // or timeline runs.
    if (!stepLoops() && m_timelines.empty() && m_tweens.empty())
        m_beat.stop();
}

void Animator::step(Tween& tween, Node& node)
{
    // Start values are read at the first step and not in startTween(), so a delayed tween sets off
    // from wherever the node is by then.
    if (tween.last.empty()) {
        tween.first = tween.last = node.valuesFor(tween.to);
        for (auto& [property, value] : tween.first)
            value = node.value(property);
    }

    const qint64 elapsed = m_ticker.frame() - tween.start;
    const bool ended = elapsed >= tween.motion.frames;
    // With 4 frames and a start at 10, frame 11 eases 0.25 and frame 14 lands on exactly 1. Zero
    // frames end at the first step, without the division.
    const double t = ended ? 1 : eased(tween.motion.ease, double(elapsed) / tween.motion.frames);
    for (size_t i = 0; i < tween.last.size(); ++i) {
        const auto [property, goal] = tween.last[i];
        node.setValue(property, std::lerp(tween.first[i].second, goal, t));
    }

    if (ended) {
        tween.node.reset();
        fire(std::move(tween.done));
    }
}

/// Tells whether any loop is still on display, and so may move into sight.
bool Animator::stepLoops()
{
    m_loops.remove_if([](const Loop& loop) { return loop.item.isNull(); });
    bool displayed = false;
    for (Loop& loop : m_loops) {
        if (!loop.item->isVisible() || !loop.item->window())
            continue;
        displayed = true;
        if (canBeSeen(loop.item))
            loop.show(++loop.played);
    }
    return displayed;
}

} // namespace tirvo
