/*
 * Opens a picture over the cover, follows the finger and puts the picture away. Closing runs
 * through the cover: VIOff() only asks it to fade, and its closing signal calls putAway(), so the
 * picture also leaves when something else closes the cover. Presses and pinches count only from
 * the end of the opening. The clip vi carries position and zoom, with scale 1 at rest, while
 * m_shown inside it is sized to the stage.
 */
#include "account/ImageViewer.h"

#include "account/PictureCuts.h"
#include "core/Cover.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr int Frames = 30;
constexpr Motion Moving = strongOut(Frames);
/// The slide away after a flick, whose ease is the engine's own.
constexpr Motion Leaving{Frames};
constexpr float TintShare = 0.4F;
constexpr int QuickMilliseconds = 100;
constexpr double LeastZoom = 0.5;
constexpr double TapZoom = 2;
constexpr double MostZoom = 3;

} // namespace

ImageViewer::ImageViewer(const ScreenKit& kit, const Clip& view, Cover& cover)
    : m_metrics(kit.metrics), m_touch(kit.touch), m_cover(cover), vi(view),
      m_watch(kit.stage.input()), m_stopwatch(kit.stage.ticker())
{
    vi.hide();
    kit.operations.add("VIOff", [this] { VIOff(); });
    kit.stage.input().pinched.add(
        [this](double factor, Input::PinchPhase phase) { onZoom(factor, phase); });
    cover.closing.add([this] { putAway(); });
}

void ImageViewer::VIOn(const Picture& picture, QPointF from, double fromWidth)
{
    vion = true;
    ZoomAllow = false;
    VItap = 0;
    listen({});
    VICreate(onBlack(picture));
    fit();
    // Needs fit() before it, which gives m_shown its full-size width: a holder 100 wide and a
    // picture 400 wide start at scale 0.25.
    vi.set({.x = from.x(), .y = from.y(), .scale = fromWidth / m_shown.width()});
    m_cover.CoverAllOn(1, Frames);
    vi.show();
    grow();
}

void ImageViewer::VIOff()
{
    if (vion)
        m_cover.CoverAllOff(Frames);
}

void ImageViewer::layOut()
{
    if (!vion)
        return;
    fit();
    grow();
}

void ImageViewer::VICreate(const Picture& picture)
{
    const QImage& image = picture.image();
    QColor tint = image.pixelColor(image.width() / 2, image.height() / 2);
    tint.setAlphaF(TintShare);
    m_cover.coverall.setTint(tint);

    vi.clear();
    m_shown = vi.addPicture(picture, image.rect());
}

void ImageViewer::fit() const
{
    const Metrics& m = m_metrics;
    QSizeF size = m_shown.bounds().size();
    // An upright stage is filled across, any other from top to bottom. An 800 by 600 picture on a
    // 400 by 800 stage becomes 400 by 300 at (-200, -150), which puts its centre on vi's origin.
    size *= m.W < m.H ? m.W / size.width() : m.H / size.height();
    m_shown.set({.x = -size.width() / 2,
                 .y = -size.height() / 2,
                 .width = size.width(),
                 .height = size.height()});
}

void ImageViewer::grow()
{
    vi.animate(atRest(), Moving, [this] {
        ZoomAllow = true;
        listen([this](auto&) { VIdown(); });
    });
}

void ImageViewer::listen(const PointerHandler& pressed) const
{
    vi.onPress(pressed);
    m_cover.coverall.onPress(pressed);
}

void ImageViewer::VIdown()
{
    m_stopwatch.TimeMouseStart();
    vi.stopAnimation();
    m_touch.notePress();
    vi.startDrag(dragRange());
    m_watch.start([this](auto&) { VIup(); }, [this] { VImove(); });
}

void ImageViewer::VImove() const
{
    if (zoomed())
        return;
    m_cover.coverall.stopAnimation();
    // The cover dims with the distance from the middle: on a stage 800 high, a picture at 600
    // gives 1 - 200 / 800 = 0.75.
    m_cover.coverall.setAlpha(1 - std::abs(vi.y() - m_metrics.H / 2) / m_metrics.H);
}

void ImageViewer::VIup()
{
    m_stopwatch.TimeMouseStop();
    const bool quick = m_stopwatch.timeMouse <= QuickMilliseconds;
    const bool offStage = vi.y() < 0 || vi.y() > m_metrics.H;
    const double moved = std::max(std::abs(m_touch.dx()), std::abs(m_touch.dy()));

    if (!zoomed() && ((quick && m_touch.dragged()) || offStage))
        return VIOff();
    if (quick && moved < m_metrics.CLICKLIMIT)
        return tapped();
    VItap = 0;
    VIresize();
}

void ImageViewer::tapped()
{
    // The press may have caught the picture on its way back, with the cover still dim.
    VIresize();
    if (zoomed()) {
        VItap = 0;
        vi.animate(atRest(), Moving);
    } else if (++VItap == 2) {
        VItap = 0;
        const QPointF point = m_touch.input().pointer();
        vi.animate({.x = point.x(), .y = point.y(), .scale = TapZoom}, Moving);
    }
}

void ImageViewer::onZoom(double factor, Input::PinchPhase phase)
{
    if (!ZoomAllow)
        return;
    vi.stopAnimation();
    vi.setScale(std::clamp(vi.scaleX() * factor, LeastZoom, MostZoom));
    if (phase == Input::PinchPhase::Ended)
        VIresize();
}

// Settles the picture after a gesture: scale 0.7 returns to the middle at 1, 2.4 stays as it is,
// and 3 falls back to 2. The cover becomes opaque again in each case.
void ImageViewer::VIresize() const
{
    if (!zoomed())
        vi.animate(atRest(), Moving);
    else if (vi.scaleX() >= MostZoom)
        vi.animate({.scale = TapZoom}, Moving);
    m_cover.coverall.animate({.alpha = 1}, Moving);
}

void ImageViewer::putAway()
{
    if (!std::exchange(vion, false))
        return;
    ZoomAllow = false;
    listen({});
    // The cover can close in the middle of a drag, so the watch and the drag end before the slide
    // takes over the position.
    m_watch.stop();
    m_stopwatch.TimeMouseStop();
    vi.stopDrag();
    // On a stage 800 high the picture goes to 1600 after a downward move, and otherwise, even
    // without a move, to -800.
    vi.animate({.y = m_touch.dy() > 0 ? 2 * m_metrics.H : -m_metrics.H}, Leaving, [this] {
        vi.hide();
        vi.clear();
        m_cover.coverall.setTint(Qt::transparent);
    });
}

Pose ImageViewer::atRest() const
{
    return {.x = m_metrics.W / 2, .y = m_metrics.H / 2, .scale = 1};
}

QRectF ImageViewer::dragRange() const
{
    const Metrics& m = m_metrics;
    if (!zoomed())
        return {QPointF(m.W / 2, -m.H - vi.height()), QPointF(m.W / 2, 1.5 * m.H)};

    // Far enough to bring each edge to the stage's, and always as far as the picture is now.
    const QPointF centre(m.W / 2, m.H / 2);
    // A picture 800 wide on a stage 400 wide may move 200 either way from the middle. One narrower
    // than the stage makes the first term negative, and the second then keeps the range valid.
    const QPointF reach(std::max((vi.width() - m.W) / 2, std::abs(vi.x() - centre.x())),
                        std::max((vi.height() - m.H) / 2, std::abs(vi.y() - centre.y())));
    return {centre - reach, centre + reach};
}

} // namespace tirvo
