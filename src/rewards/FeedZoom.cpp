#include "rewards/FeedZoom.h"

#include "core/CloseButton.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr double Dimming = 0.8;
constexpr int OpeningPatternFrame = 2;
/// The close button is gone when the box has shrunk by a tenth.
constexpr double ButtonFadeRate = 10;

/// The panel may be dragged this far up or down while a box is open.
double reach(const Metrics& m)
{
    return m.H / 2 / m.MUL;
}

} // namespace

FeedZoom::FeedZoom(const ScreenKit& kit, const Clip& feed, CloseButton& closeButton)
    : m_kit(kit), m_closeButton(closeButton), feed(feed), boxplace(feed["boxplace"]),
      m_scroller(kit.touch, feed)
{}

void FeedZoom::FEEDselist(const FeedBox& box)
{
    const Metrics& m = m_kit.metrics;
    FEEDonC = State::Opening;
    feedobj = box;
    FEEDseL = boxplace.indexOf(box.view());
    FeedOriY = std::min(0.0, boxplace.y());
    m_closePressed = false;
    m_kit.haptics.playPattern(OpeningPatternFrame);

    m_closeButton.ClosebtnClick([this](auto&) { FEEDclosed(); }, [this](auto&) { FEEDcloseu(); });
    // A margin below where the screens rest, in the stage's units on every phone.
    m_closeButton.ClosebtnShow(m.W - 80 * m.MUL, m.top() + 40 * m.MUL, 0, {30, Ease::BackOut, 40});

    // The list brings the box's top to the band's.
    const FeedBox::Band band = box.openBand();
    boxplace.animate({.y = (band.top - m.top()) / m.MUL - box.restingPlace().y()},
                     {60, Ease::BackInOut});
    box.open(band, [this] { FEEDonC = State::Open; });
    tradePlaces();
    dimList();
}

void FeedZoom::dimList() const
{
    const Metrics& m = m_kit.metrics;
    const double above = Metrics::TOPGAP + m.menuY();
    const Clip black = dimmingBox()["black"];
    black.set({.y = -(above + m.H / 4) / m.MUL,
               .height = boxplace.height() + above + m.H / m.MUL,
               .alpha = 0});
    dimmingBox().show();
    black.animate({.alpha = Dimming}, {60, Ease::StrongInOut});
}

void FeedZoom::press(const FeedBox& box)
{
    if (FEEDonC != State::Open || boxplace.indexOf(box.view()) != boxplace.childCount() - 1)
        return;
    const double limit = reach(m_kit.metrics);
    m_scroller.grab(
        {-limit, limit}, [this](auto&) { release(); }, [this, box] { follow(box); });
}

void FeedZoom::follow(const FeedBox& box)
{
    const Metrics& m = m_kit.metrics;
    const bool below = feed.y() > m.menuTop();
    const bool wasBelow = std::exchange(FeedVB, below);
    if (!below && !wasBelow)
        return;
    if (!wasBelow)
        m_kit.haptics.Vibrate(Haptic::Selection);

    const double pull = feed.y() - (Metrics::TOPGAP - m.menuY()) * m.MUL;
    const double scale = std::min(1.0, 1 - pull / (m.H / m.MUL) * m.MUL);
    m_closeButton.ClosebtnFade(1 - (1 - scale) * ButtonFadeRate);
    box.shrinkTo(scale);
    dimmingBox()["black"].setAlpha(Dimming * scale);
}

void FeedZoom::release()
{
    const Metrics& m = m_kit.metrics;
    m_kit.network.ReloadHide();
    const double line = m.menuTop();
    if (feed.y() > line)
        return FEEDOClose();

    const double dy = m_kit.touch.dy();
    const double d = std::abs(dy);
    if (dy > m.CLICKLIMIT)
        feed.animate({.y = line}, feed.y() + d / m.MUL <= line ? strongOut(60) : backOut(30));
    else if (feed.y() - d * m.MUL >= -reach(m))
        feed.animate({.y = feed.y() - d}, strongOut(60));
    else
        feed.animate({.y = -reach(m)}, backOut(30));
}

void FeedZoom::FEEDclosed()
{
    m_closePressed = m_closeButton.active();
    if (m_closePressed)
        m_kit.haptics.Vibrate(Haptic::Impact);
}

void FeedZoom::FEEDcloseu()
{
    if (std::exchange(m_closePressed, false) && m_closeButton.active())
        FEEDOClose();
}

void FeedZoom::FEEDOClose()
{
    if (!feedobj || FEEDonC == State::Closing)
        return;
    FEEDonC = State::Closing;
    m_kit.haptics.Vibrate(Haptic::Impact);
    m_scroller.letGo();
    m_closeButton.ClosebtnHide(0, {30, Ease::BackIn});

    const Clip dimming = dimmingBox();
    dimming["black"].animate({.alpha = 0}, strongOut(40), [dimming] {
        dimming["black"].set({.y = 0, .height = 1});
        dimming.hide();
    });
    feed.animate({.y = m_kit.metrics.top()}, strongOut(60));
    boxplace.animate({.y = FeedOriY}, strongOut(40));
    feedobj->close([this] {
        tradePlaces();
        endZoom();
    });
}

void FeedZoom::drop()
{
    // Otherwise the close button may be another screen's.
    if (!FEEDsecard())
        return;
    if (FEEDonC != State::Closing)
        m_closeButton.ClosebtnHide(0, backOut(1));
    m_scroller.letGo();
    endZoom();
}

void FeedZoom::tradePlaces() const
{
    boxplace.swapChildren(FEEDseL, boxplace.childCount() - 1);
}

void FeedZoom::endZoom()
{
    FEEDonC = State::List;
    feedobj.reset();
    FeedVB = false;
}

Clip FeedZoom::dimmingBox() const
{
    return boxplace[QString::number(boxplace.childCount() - 2)];
}

} // namespace tirvo
