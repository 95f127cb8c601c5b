#pragma once

#include "display/Clip.h"
#include "display/Listeners.h"

namespace tirvo {

class PointerWatch;
class Scene;

/// Takes the pointer and the keys to whom they concern. Mouse and touch are the same to it, and
/// all positions are in stage pixels.
class Input
{
public:
    enum class PinchPhase { Moving, Ended };

    explicit Input(Scene& scene) : m_scene(scene) {}

    /// A press or release goes to the topmost visible shape, then up through its parents.
    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    void wheel(QPointF position, double notches);
    /// Enter goes to the field in focus when that listens for it, else to `entered`.
    void enter();

    /// Where the pointer was last down.
    QPointF pointer() const { return m_pointer; }
    Clip shapeAt(QPointF position) const;

    void startDrag(const Clip& clip, const QRectF& range);
    void stopDrag(const Clip& clip);

    /// Gives the keyboard to a text field, or, with an empty clip, to none.
    void focus(const Clip& field);
    /// Takes the keyboard away, if a field of that view has it.
    void dropFocusIn(const Clip& view);

    /// Keeps the keys from all that lies outside the clip, for as long as it is displayed.
    void beginModal(const Clip& clip);
    /// The latest modal clip that is still displayed.
    Clip modal() const;

    Listeners<> entered;
    /// Hears the factor by which the fingers' distance has changed since the last call.
    Listeners<double, PinchPhase> pinched;

private:
    friend class PointerWatch;

    struct Drag
    {
        Clip clip;
        QRectF range;
        QPointF grip; ///< the pointer's place less the clip's, in the parent's units
    };

    QPointF pointerBeside(const Clip& clip) const;
    void bubble(PointerEvent event, PointerHandler Node::*handler);
    template <typename Tell>
    void tellWatches(Tell tell);

    Scene& m_scene;
    QPointF m_pointer;
    Drag m_drag;
    Clip m_focus;
    QList<Clip> m_modals;
    QList<PointerWatch*> m_watches;
};

/// Follows the pointer anywhere on the stage, up to and including its next release. It hears of
/// that release after the clips under the pointer have.
class PointerWatch
{
public:
    explicit PointerWatch(Input& input) : m_input(input) {}
    ~PointerWatch() { stop(); }
    Q_DISABLE_COPY_MOVE(PointerWatch)

    void start(PointerHandler released, Action moved = {});
    void stop();
    /// Goes on waiting for the release alone.
    void ignoreMoves() { m_moved = {}; }

private:
    friend class Input;

    Input& m_input;
    PointerHandler m_released;
    Action m_moved;
};

} // namespace tirvo
