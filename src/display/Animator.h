#pragma once

#include "display/Node.h"
#include "display/Ticker.h"

#include <QPointer>

#include <list>

namespace tirvo {

/// Moves tweens, timelines and looping decorations on, a frame at a time, and lets the clock rest
/// while none of them runs.
class Animator
{
public:
    explicit Animator(Ticker& ticker) : m_ticker(ticker), m_beat(ticker) {}

    void startTween(Node& node, const Pose& to, Motion motion, Action done);
    void stopTween(const Node& node);

    void play(Node& node);
    void stop(const Node& node);

    /// Runs `show` with the count of frames played, on each frame on which the item can be seen.
    void loopWhileSeen(QQuickItem* item, std::function<void(qint64)> show);

private:
    /// Something that runs on one node. It is over once `node` is empty.
    struct Run
    {
        std::weak_ptr<Node> node;
        qint64 start = 0;
    };

    struct Tween : Run
    {
        Pose to;
        Motion motion;
        Action done;
        Node::Values first;
        Node::Values last;
    };

    struct Loop
    {
        QPointer<QQuickItem> item;
        std::function<void(qint64)> show;
        qint64 played = 0;
    };

    void wake();
    void step();
    void step(Tween& tween, Node& node);
    bool stepLoops();

    Ticker& m_ticker;
    Timer m_beat;
    // Lists, because callbacks add to them while they are being walked.
    std::list<Tween> m_tweens;
    std::list<Run> m_timelines;
    std::list<Loop> m_loops;
};

} // namespace tirvo
