/*
 * Takes a grid of boxes through build, rest, drag and exit. The owner adds boxes and calls
 * `present`, which slides the view in. A press on a box, the header or the background reaches
 * `down`, which hands the drag to the scroller; the release reaches `up`, which reloads, reports a
 * tap or settles. `m_reloading` carries a triggered pull over to the next `present`, and
 * `m_arriving` lasts from there until the view first comes to rest.
 */
#include "rewards/GridPanel.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr double PullThreshold = 120;
constexpr double ColumnWidth = 350;
constexpr double RowHeight = 300;
constexpr double PressedScale = 0.85;

} // namespace

GridPanel::GridPanel(const ScreenKit& kit, ScreenId id, const Clip& view, Handlers handlers)
    : m_kit(kit), m_id(id), m_handlers(std::move(handlers)), m_view(view), txt(view["txt"]),
      boxplace(view["boxplace"]), m_scroller(kit.touch, view),
      m_pull(kit.network, view, [this] { return PullRule::ofList(m_kit.metrics, PullThreshold); })
{
    m_view.hide();
    txt.text("t.t").setText(kit.language.langshow("Badges|แบจสะสม"));
    txt.text("t2.t").setText(kit.language.langshow("Your Tirvo achievements|สะสมกิจกรรมของTirvo"));
    txt.onPress([this](auto&) { down({}); });
}

void GridPanel::add(const Clip& box)
{
    boxplace.add(box);
    box.onPress([this](const PointerEvent& event) { down(event.current); });
}

void GridPanel::present()
{
    // After a pull the view is still on the stage, so it slides from where it is instead of
    // jumping to the lower edge first.
    if (!m_reloading)
        m_view.setY(m_kit.metrics.H);
    m_reloading = false;
    if (m_kit.navigation.nowM != m_id)
        return out();

    m_kit.navigation.BGDOWN(m_id, [this](auto&) { down({}); });
    m_kit.network.ReloadHide();
    arrange();
    m_arriving = true;
    m_view.show();
    m_view.animate({.y = m_kit.metrics.top()}, strongOut(60), [this] { arrive(); });
}

void GridPanel::resize()
{
    arrange();
    settle();
}

void GridPanel::out()
{
    m_arriving = false;
    m_scroller.letGo();
    m_view.animateOut({.y = m_kit.metrics.parked()}, strongOut(60));
}

void GridPanel::arrange() const
{
    const Metrics& m = m_kit.metrics;
    // At least one column, as `std::div` below must not divide by 0 on a narrow stage. With W =
    // 1100 and MUL = 1 there are 3 columns, at x = -350, 0 and 350.
    const int columns = std::max(1, int(m.W / (ColumnWidth * m.MUL)));
    const double firstX = -(columns - 1) * ColumnWidth / 2;
    const QList<Clip> boxes = boxplace.children();
    for (int i = 0; i < boxes.size(); ++i) {
        const auto [row, column] = std::div(i, columns);
        boxes[i].moveTo(firstX + column * ColumnWidth, row * RowHeight);
    }
    if (!boxes.isEmpty())
        txt.setX(firstX - ColumnWidth / 2);
}

void GridPanel::down(const Clip& box)
{
    if (!m_kit.navigation.showing(m_id))
        return;
    const Metrics& m = m_kit.metrics;
    const double lowest = Metrics::TOPGAP - m.GAPTOP + m.H / 4;
    m_scroller.grab(
        {lowest - (m_view.height() + m.H / 8) + m.GAPTOP, lowest}, [this, box](auto&) { up(box); },
        [this] { m_pull.show(); });
    if (box) {
        box.animate({.scale = PressedScale}, strongOut(30));
        m_kit.haptics.Vibrate(Haptic::Selection);
    }
}

void GridPanel::up(const Clip& box)
{
    box.animate({.scale = 1}, strongOut(30));
    if (m_kit.touch.dragged() && m_pull.trigger()) {
        // Set before the handler runs, in case that handler presents at once.
        m_reloading = true;
        return fire(m_handlers.reload);
    }
    // An empty `box` stands for the header or the background. It is tested before the call, since
    // an owner without boxes may leave `tapped` unset, and calling an empty std::function throws.
    const bool opened =
        !m_kit.touch.dragged() && box && m_handlers.tapped(boxplace.indexOf(box) + 1);
    // The press has stopped whatever slide was under way.
    if (!opened || m_view.y() > m_kit.metrics.top())
        settle();
}

void GridPanel::settle()
{
    const Metrics& m = m_kit.metrics;
    m_kit.network.ReloadHide();
    m_reloading = false;
    if (m_kit.navigation.nowM != m_id)
        return out();

    SettleRule rule = SettleRule::ofScreen(m, m_view.height());
    rule.whenPulled = {m.top(), strongOut(60)};
    // The limit must take `bottom` before the next line changes it by -H / 40: for H = 1600, 160 -
    // 200 = -40.
    rule.up.limit = rule.bottom;
    rule.bottom += m.H / 10 - m.H / 8;
    m_scroller.settle(rule, [this] { arrive(); });
}

void GridPanel::arrive()
{
    // The slide of `present` and any later settling both end here; the exchange lets only the
    // first one report.
    if (std::exchange(m_arriving, false))
        fire(m_handlers.slidIn);
}

} // namespace tirvo
