#pragma once

#include "account/Stopwatch.h"
#include "core/ScreenKit.h"
#include "display/Picture.h"
#include "display/Stage.h"

namespace tirvo {

class Cover;

/// Shows a picture full screen over the cover, to be dragged, flicked away, double-tapped and
/// pinched.
class ImageViewer
{
public:
    ImageViewer(const ScreenKit& kit, const Clip& view, Cover& cover);

    /// The picture grows out of a holder of that width at that point, both in stage pixels.
    void VIOn(const Picture& picture, QPointF from, double fromWidth);
    /// Slides the picture off the stage, the way that the finger last went.
    void VIOff();
    /// Fits an open picture to a stage that has changed.
    void layOut();

private:
    void VICreate(const Picture& picture);
    void fit() const;
    void grow();
    void listen(const PointerHandler& pressed) const;

    void VIdown();
    void VImove() const;
    void VIup();
    void tapped();
    void onZoom(double factor, Input::PinchPhase phase);
    void VIresize() const;
    void putAway();

    bool zoomed() const { return vi.scaleX() > 1; }
    Pose atRest() const;
    QRectF dragRange() const;

    const Metrics& m_metrics;
    Touch& m_touch;
    Cover& m_cover;
    Clip vi;
    Clip m_shown;
    PointerWatch m_watch;
    Stopwatch m_stopwatch;
    bool vion = false;
    bool ZoomAllow = false; ///< from the end of the opening
    int VItap = 0;
};

} // namespace tirvo
