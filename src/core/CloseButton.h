#pragma once

#include "display/Clip.h"

namespace tirvo {

class Metrics;

/// The one close button that full-screen views share.
class CloseButton
{
public:
    CloseButton(const Clip& view, const Metrics& metrics);

    /// Puts it where it waits until it is first shown.
    void park();
    /// Where it was last put, scaled or not, and shown or not: the layout pass's step.
    void layOut() const;
    /// Fades it in at that place, growing from `scale`.
    void ClosebtnShow(double x, double y, double scale, Motion motion);
    /// Also unbinds its handlers.
    void ClosebtnHide(double scale, Motion motion);
    void ClosebtnFade(double alpha) const { closebtn.setAlpha(alpha); }
    /// Replaces whoever had the button.
    void ClosebtnClick(PointerHandler pressed, PointerHandler released) const;

    /// Whether it is meant to be shown, and fully is.
    bool active() const { return ClosebtnON && m_arrived && closebtn.alpha() == 1; }

    bool ClosebtnON = false;
    double ClosebtnX = 0;
    double ClosebtnY = 0;

private:
    Clip closebtn;
    const Metrics& m_metrics;
    bool m_arrived = false; ///< an ease that overshoots reaches full alpha before its end
};

} // namespace tirvo
