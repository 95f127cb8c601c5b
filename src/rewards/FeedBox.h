#pragma once

#include "display/Clip.h"

namespace tirvo {

class Metrics;

/// A handle to one picture box of the news feed, which knows how the box lies at rest and when it
/// is open. Lengths are in the feed's own units.
class FeedBox
{
public:
    /// The band across the stage that an open box's pictures fill, its captions below it.
    struct Band
    {
        double top = 0;    ///< on the stage
        double height = 0; ///< in the feed's units
        /// Whether it was fitted between the bars, and its overlay with it, rather than drawn as
        /// the stage's proportions give it.
        bool fitted = false;
    };

    FeedBox(const Clip& view, const Metrics& metrics, QPointF place);

    /// Sizes the frame, no lower than a quarter of the stage's longer side, and fits the pictures.
    void BOX(double w, double h);
    /// Replaces what one of the two holders shows.
    static void showPicture(const Clip& holder, const Picture& picture);

    const Clip& view() const { return m_view; }
    const QRectF& restingPlace() const { return m_rest; }

    void press() const;
    void returnToPlace(int frames) const;
    /// Shrinks the open box while it is pulled down.
    void shrinkTo(double scale) const;

    /// Where the box opens: as the stage's proportions give it where its picture and captions lie
    /// whole between the bars so, else fitted between them.
    Band openBand() const;
    void open(const Band& band, Action done) const;
    void close(Action done) const;

private:
    Pose RESCALE() const;
    Pose RESCALE2() const;
    void enlargePictures(const Band& band) const;

    const Metrics* m_metrics;
    QRectF m_rest;
    Clip m_view, over, stretch, imgbg, imgover, feedover, bg, infor;
};

} // namespace tirvo
