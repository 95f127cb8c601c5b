#include "shop/SidePanel.h"

#include "shop/BasketIcon.h"

#include <QVariant>

#include <algorithm>

namespace tirvo {
namespace {

constexpr double CoverAlpha = 0.8;
constexpr Motion Opening = strongOut(60);
constexpr Motion Closing = strongOut(30);
/// Kept clear at the stage's top and foot by a header that has risen and a bar that has sunk.
constexpr double StageMargin = 40;
/// How far the header's title reaches above the header's y.
constexpr double TitleReach = 40;

} // namespace

SidePanel::SidePanel(const ScreenKit& kit, const Clip& view, const Clip& coverall, BasketIcon& icon,
                     DragMarks marks, FrameNeeds needs)
    : m_kit(kit), m_view(view), boxplace(view["boxplace"]), payFace(view["downsum.pay.bg"]),
      payArea(view["downsum.pay.b"]),
      m_list(kit.touch, kit.haptics, boxplace, kit.metrics.CLICKLIMIT, TapList::Tolerance::UpTo),
      m_buttons(kit.stage.input(), kit.haptics), m_coverall(coverall), m_icon(icon), m_marks(marks),
      m_needs(needs), m_watch(kit.stage.input())
{
    m_view.hide();
    m_coverall.hide();
    for (const Clip& handle : {coverall, view["side1"], view["side2"], view["side3"],
                               view["headtop"], view["downsum.darea"]})
        handle.onPress([this](auto&) { sideDown(); });
    dragsList(view["downsum.bg"]);
    dragsList(view["sidebg"]);
}

void SidePanel::slideIn()
{
    if (!m_view.visible())
        m_view.setX(m_kit.metrics.W);
    m_view.show();
    m_icon.ICON_BASKET_OFF();
    m_open = true;

    m_coverall.setAlpha(0);
    m_coverall.show();
    m_coverall.animate({.alpha = CoverAlpha}, Opening);
    m_view.animate({.x = openX()}, Opening);
}

void SidePanel::slideOut()
{
    m_buttons.clear();
    m_list.letGo();
    m_watch.stop();
    m_view.stopDrag();

    m_coverall.animateOut({.alpha = 0}, Closing);
    m_view.animateOut({.x = m_kit.metrics.W}, Closing);
    // Closed once more, it must not bring the icon back from under the other panel.
    if (std::exchange(m_open, false))
        m_icon.ICON_BASKET_ON();
}

void SidePanel::layOutFrame() const
{
    const Metrics& m = m_kit.metrics;
    m_coverall.setBox(m.W, m.H);
    m_view.setProperty("mul", m.MUL);
    m_view.setProperty("headerY", headerY());
    m_view.setProperty("barY", barY());
    m_view.setProperty("barRise", m_needs.barRise);
}

void SidePanel::returnToPlace() const
{
    if (m_open)
        m_view.animate({.x = openX()}, Opening);
    else
        m_view.setX(m_kit.metrics.W);
}

double SidePanel::openX() const
{
    return m_kit.metrics.W / 20;
}

double SidePanel::headerY() const
{
    return frame().header;
}

double SidePanel::barY() const
{
    return frame().bar;
}

/// Under the top bar's place and on the bottom bar's; but where the stage is too low for the span
/// that the panel needs between them, its header rises and then its bar sinks toward the stage's
/// edges, which the panel covers.
SidePanel::Frame SidePanel::frame() const
{
    const Metrics& m = m_kit.metrics;
    Frame frame = uprightFrame();
    const double missing = m_needs.span - (frame.bar - frame.header);
    if (missing <= 0)
        return frame;
    const double rise = std::clamp(missing, 0.0, frame.header - StageMargin - TitleReach);
    frame.header -= rise;
    const double foot = m.H / m.MUL - StageMargin - m_needs.barReach;
    frame.bar += std::clamp(missing - rise, 0.0, std::max(0.0, foot - frame.bar));
    return frame;
}

SidePanel::Frame SidePanel::uprightFrame() const
{
    const Metrics& m = m_kit.metrics;
    return {.header = Metrics::TOPGAP - m.GAPTOP - 20, .bar = (m.BARY - 186) / m.MUL};
}

void SidePanel::dragsList(const Clip& area)
{
    area.onPress([this](auto&) { boxDown(std::nullopt); });
}

void SidePanel::boxDown(const std::optional<ListTap>& tap)
{
    if (m_open)
        m_list.press(dragRange(), tap, [this](bool tapped) { boxUp(tapped); });
}

SettleRule SidePanel::settleRule(double top) const
{
    const Metrics& m = m_kit.metrics;
    // Where the frame has been fitted to a low stage, the list's end comes to rest a margin above
    // its window's foot.
    const Frame upright = uprightFrame();
    const Frame fitted = frame();
    const double room =
        fitted.header == upright.header && fitted.bar == upright.bar
            ? barY() - (Metrics::TOPGAP - m.GAPTOP - 50) / m.MUL - 432
            : fitted.bar - m_needs.barRise - StageMargin - top - boxplace.bounds().top();
    const SettleRule::Glide glide{.test = m.MUL, .travel = m.MUL};
    return {.top = top,
            .bottom = top - boxplace.height() + room,
            .fits = boxplace.height() < room,
            .whenPulled = Slide{top, backOut(30)},
            .down = glide,
            .up = glide};
}

void SidePanel::setButtonOn(bool on) const
{
    payArea.setVisible(on);
    payFace.gotoAndStop(on ? 2 : 1);
}

void SidePanel::sideDown()
{
    if (!m_open)
        return;
    m_kit.haptics.Vibrate(Haptic::Impact);
    m_view.stopAnimation();
    m_view.startDrag({0, m_view.y(), m_kit.metrics.W, 0});
    m_watch.start([this](auto&) { sideUp(); }, [this] { sideMove(); });
}

void SidePanel::sideMove() const
{
    const double W = m_kit.metrics.W;
    const double share = (W - m_view.x()) / (W - openX());
    m_coverall.stopAnimation();
    m_coverall.setAlpha(m_view.x() <= W * m_marks.fadesFrom ? CoverAlpha : CoverAlpha * share);
}

void SidePanel::sideUp()
{
    boxCheck();
    if (m_view.x() > m_kit.metrics.W * m_marks.closesFrom) {
        m_kit.haptics.Vibrate(Haptic::Impact);
        return slideOut();
    }
    m_view.animate({.x = openX()}, Opening, [this] { m_kit.haptics.Vibrate(Haptic::Impact); });
    m_coverall.animate({.alpha = CoverAlpha}, Opening);
}

} // namespace tirvo
