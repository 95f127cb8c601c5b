#include "rewards/FeedBox.h"

#include "core/Metrics.h"
#include "display/Picture.h"

#include <algorithm>
#include <cmath>

namespace tirvo {
namespace {

/// The side of a holder's placeholder, and the shorter side of the picture that replaces it.
constexpr double PictureSide = 300;
constexpr double PressedScale = 0.95;
constexpr Motion Zooming{60, Ease::StrongInOut};
/// What a fitted box keeps clear between its captions and the bottom bar, in design pixels.
constexpr double CaptionsMargin = 40;

/// The height of the band that an open box's pictures fill.
double bandHeight(const Metrics& m)
{
    return m.H / 1.4 / m.MUL;
}

QSizeF contentOf(const Clip& holder)
{
    const QSizeF size = holder.bounds().size();
    return size.isEmpty() ? QSizeF(PictureSide, PictureSide) : size;
}

/// The overlay's size in a band of that size: across the band upright, as high as it turned; within
/// it where the band is fitted.
QSizeF overlaySize(QSizeF content, QSizeF band, bool upright, bool fitted)
{
    if (fitted)
        return content.scaled(band, Qt::KeepAspectRatio);
    return upright ? QSizeF(band.width(), content.height() * band.width() / content.width())
                   : QSizeF(content.width() * band.height() / content.height(), band.height());
}

} // namespace

FeedBox::FeedBox(const Clip& view, const Metrics& metrics, QPointF place)
    : m_metrics(&metrics), m_rest(place, QSizeF()), m_view(view), over(view["over"]),
      stretch(view["stretch"]), imgbg(over["imgbg"]), imgover(over["imgover"]),
      feedover(view["feedover"]), bg(feedover["bg"]), infor(bg["infor"])
{
    view.moveTo(place.x(), place.y());
}

void FeedBox::BOX(double w, double h)
{
    const double lowest = std::max(m_metrics->W, m_metrics->H) / 4;
    m_rest.setSize({std::max(1.0, std::floor(w)), std::floor(std::max(h, lowest))});
    m_view.setBox(m_rest.width(), m_rest.height());
    over.setWidth(m_rest.width());
    imgbg.set(RESCALE());
    imgover.set(RESCALE2());
}

/// The background covers the box. In portrait it already has the size that it has when open.
Pose FeedBox::RESCALE() const
{
    const Metrics& m = *m_metrics;
    const double side = m.landscape() ? std::max(m_rest.width(), m_rest.height())
                                      : std::max(bandHeight(m), m.W / m.MUL);
    return {.x = m_rest.width() / 2, .y = m_rest.height() / 2, .scale = side / PictureSide};
}

/// The overlay fits into the box.
Pose FeedBox::RESCALE2() const
{
    const double side = std::min(m_rest.width(), m_rest.height());
    return {.x = m_rest.width() / 2, .y = m_rest.height() / 2, .scale = side / PictureSide};
}

void FeedBox::showPicture(const Clip& holder, const Picture& picture)
{
    const QSizeF size =
        picture.size().scaled(PictureSide, PictureSide, Qt::KeepAspectRatioByExpanding);
    holder.clear();
    holder.addPicture(picture, {QPointF(-size.width() / 2, -size.height() / 2), size});
}

void FeedBox::press() const
{
    const QSizeF inset = m_rest.size() * (1 - PressedScale) / 4;
    m_view.animate(
        {.x = m_rest.x() + inset.width(), .y = m_rest.y() + inset.height(), .scale = PressedScale},
        strongOut(30));
}

void FeedBox::returnToPlace(int frames) const
{
    m_view.animate({.x = m_rest.x(), .y = m_rest.y(), .scale = 1}, strongOut(frames));
}

void FeedBox::shrinkTo(double scale) const
{
    m_view.stopAnimation();
    m_view.set({.x = m_rest.x() * scale,
                .y = m_rest.y() + m_view.bounds().height() * (1 - scale) / 8,
                .scale = scale});
}

FeedBox::Band FeedBox::openBand() const
{
    const Metrics& m = *m_metrics;
    const double foot = m.menuFoot();
    const double floor = m.barTop();
    const double captions = infor.bounds().bottom() * m.MUL;

    // The list brings the box's top to the stage's, in the feed's units.
    const Band drawn{.top = m.top() * (1 - m.MUL), .height = bandHeight(m)};
    const double height = drawn.height * m.MUL;
    const double overlay =
        overlaySize(contentOf(imgover), {m.W / m.MUL, drawn.height}, m.W < m.H, false).height() *
        m.MUL;
    const double middle = drawn.top + height / 2;
    if (middle - overlay / 2 >= foot && middle + overlay / 2 <= drawn.top + height &&
        drawn.top + height + captions <= floor)
        return drawn;

    // No lower than half the room, where long captions would leave the pictures less: the rest of
    // them comes up with a drag.
    const double room = floor - foot;
    const double fitted = std::clamp(room - captions - CaptionsMargin * m.MUL, room / 2, height);
    return {.top = foot, .height = fitted / m.MUL, .fitted = true};
}

void FeedBox::open(const Band& band, Action done) const
{
    const Metrics& m = *m_metrics;
    const double stageWidth = m.W / m.MUL;
    const double stageLeft = -stageWidth / 2 - m_rest.x();
    const double scale = stageWidth / m_rest.width();

    over.animate({.x = stageLeft, .width = stageWidth}, Zooming, std::move(done));
    stretch.animate({.phase = (m.H + m.H / 4) / m.MUL}, Zooming);
    enlargePictures(band);

    bg.setHeight(0);
    feedover.setY(m_rest.height());
    feedover.show();
    bg.animate({.height = m.H / 0.7 / m.MUL}, Zooming);
    feedover.animate({.x = stageLeft, .y = band.height, .scale = scale}, Zooming);
    infor.animate({.scale = 1 / scale}, Zooming);
}

/// By scale, not by size: a picture that arrives meanwhile keeps its proportions.
void FeedBox::enlargePictures(const Band& band) const
{
    const Metrics& m = *m_metrics;
    const QSizeF area(m.W / m.MUL, band.height);
    const auto enlarge = [&](const Clip& holder, double scale) {
        holder.animate({.x = -m_rest.x(), .y = area.height() / 2, .scale = scale}, Zooming);
    };
    const QSizeF background = contentOf(imgbg);
    const bool narrow = background.width() * area.height() / background.height() < area.width();
    enlarge(imgbg, m.landscape() || narrow ? area.width() / background.width()
                                           : area.height() / background.height());
    const QSizeF overlay = contentOf(imgover);
    enlarge(imgover, overlaySize(overlay, area, m.W < m.H, band.fitted).width() / overlay.width());
}

void FeedBox::close(Action done) const
{
    stretch.animate({.phase = 0}, strongOut(30));
    returnToPlace(40);
    imgbg.animate(RESCALE(), strongOut(100));
    imgover.animate(RESCALE2(), strongOut(100));
    feedover.animate({.x = 0, .y = m_rest.height(), .scale = 1}, strongOut(60));
    bg.animate({.height = 0}, strongOut(60));
    over.animate({.x = 0, .width = m_rest.width()}, strongOut(40), std::move(done));
}

} // namespace tirvo
