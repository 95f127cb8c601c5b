#include "rewards/ShelfScreen.h"

namespace tirvo {
namespace {

constexpr ScreenId Id = ScreenId::Shelf;
constexpr double PullThreshold = 120;

} // namespace

ShelfScreen::ShelfScreen(const ScreenKit& kit, const Clip& view)
    : m_kit(kit), shelf(view), m_title(view.text("txt.t.t")), m_subtitle(view.text("txt.t2.t")),
      m_load(kit, {.cache = "shelf", .reader = "SHELFFILE", .mode = CoreMode::Badges},
             [this] { SHELFFILE(); }),
      m_scroller(kit.touch, view),
      m_pull(kit.network, view, [this] { return PullRule::ofList(m_kit.metrics, PullThreshold); })
{
    shelf.hide();
    view["txt"].onPress([this](auto&) { SHELFdown(); });
    kit.navigation.add(Id, *this);
}

void ShelfScreen::SHELFINI()
{
    m_kit.navigation.SETM();
    SHELFFILE();
}

void ShelfScreen::SHELFFILE()
{
    if (m_load.fromCache())
        SHELFRUN();
    else
        SHELFonline();
}

void ShelfScreen::SHELFonline()
{
    m_load.request([this](auto&, auto&) { SHELFRUN(); });
}

void ShelfScreen::SHELFRUN()
{
    if (!shelfreload)
        shelf.setY(m_kit.metrics.H);
    SHELFcreate();
}

void ShelfScreen::SHELFcreate()
{
    m_kit.navigation.BGDOWN(Id, [this](auto&) { SHELFdown(); });
    m_title.setText(m_kit.language.langshow("Badges|แบจสะสม"));
    m_subtitle.setText(m_kit.language.langshow("Your Tirvo achievements|สะสมกิจกรรมของTirvo"));
    if (m_kit.navigation.nowM == Id)
        SHELFresize();
}

void ShelfScreen::SHELFdown()
{
    if (m_kit.navigation.nowM != Id)
        return;
    const Metrics& m = m_kit.metrics;
    const double lowest = Metrics::TOPGAP - m.GAPTOP + m.H / 4;
    m_scroller.grab(
        {lowest - (shelf.height() + m.H / 8) + m.GAPTOP, lowest}, [this](auto&) { SHELFup(); },
        [this] { m_pull.show(); });
}

void ShelfScreen::SHELFup()
{
    if (!m_kit.touch.dragged() || !m_pull.trigger())
        return SHELFresize();
    shelfreload = true;
    SHELFonline();
}

void ShelfScreen::SHELFresize()
{
    const Metrics& m = m_kit.metrics;
    m_kit.network.ReloadHide();
    const bool reloaded = std::exchange(shelfreload, false);
    if (m_kit.navigation.nowM != Id)
        return SHELFout();

    if (shelf.y() == m.H || reloaded) {
        shelf.show();
        shelf.animate({.y = m.top()}, strongOut(60));
        return;
    }
    SettleRule rule = SettleRule::ofScreen(m, shelf.height());
    rule.whenPulled = {m.top(), strongOut(60)};
    rule.up.limit = rule.bottom;
    rule.bottom += m.H / 10 - m.H / 8;
    m_scroller.settle(rule);
}

void ShelfScreen::SHELFout()
{
    m_scroller.letGo();
    shelf.animateOut({.y = m_kit.metrics.parked()}, strongOut(60));
}

} // namespace tirvo
