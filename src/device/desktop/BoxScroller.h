#pragma once

#include "display/Stage.h"

namespace tirvo {

/// Moves the content of a `ScrollBox` view by drag, flick and wheel.
class BoxScroller
{
public:
    /// The box must not outlive this object. `moved` runs when another part comes into view.
    BoxScroller(Stage& stage, const Clip& box, Action moved = {});

    double offset() const;
    void scrollTo(double offset);

private:
    void press();
    void drag();
    void glide();
    double pointerY() const;

    Stage& m_stage;
    Clip m_box;
    Action m_moved;
    PointerWatch m_watch;
    Timer m_beat;
    double m_grip = 0; ///< the pointer's place in the content
    double m_lastOffset = 0;
    double m_speed = 0; ///< units a frame
};

} // namespace tirvo
