#include "rewards/StoreLocationsScreen.h"

#include "rewards/StoreMap.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr ScreenId Id = ScreenId::Stores;
constexpr int GrowSteps = 15;
constexpr int ShrinkStride = 4;

// In design pixels.
constexpr double Margin = 60;
constexpr double HeaderHeight = 163;
/// Where the map under its heading would be lower than this, the heading stands beside it instead,
/// in a column this wide.
constexpr double LowMap = 700;
constexpr double SideHeading = 420;
/// Between the panel's lower edge and the bar, as around every other panel.
constexpr double PanelGap = 40;
/// The panel starts 15 from the stage's edge, so this keeps the map as far from its lower edge as
/// from its sides.
constexpr double BottomInset = Margin - 15;
/// What the resting basket covers, with some air: from the bar's top, and from the stage's right.
constexpr double BasketAbove = 280;
constexpr double BasketBeside = 260;

/// How far below the stage a map waits.
constexpr double OutOfSight = 10;

} // namespace

StoreLocationsScreen::StoreLocationsScreen(const ScreenKit& kit, const Clip& view, StoreMap& map,
                                           Above above)
    : m_kit(kit), maploc(view), m_map(map), m_above(std::move(above)),
      m_load(kit,
             {.cache = "maploc",
              .reader = "MAPLOCFILE",
              .mode = CoreMode::Stores,
              .first = "maploc",
              .second = "maplocvar"},
             [this] { MAPLOCFILE(); }),
      m_press(kit.touch.input()), MAPLOCMoveITV(kit.stage.ticker())
{
    maploc.hide();
    kit.navigation.add(Id, *this);
    kit.operations.add("MAPLOCINI", [this] { MAPLOCINI(); });
    kit.operations.add("MAPLOConline", [this] { MAPLOConline(); });
    kit.operations.add("MAPLOCout", [this] { MAPLOCout(); });
    kit.operations.add("marker_touchHandler",
                       [this](const QString& id) { m_map.marker_touchHandler(id); });
    for (const Clip& clip : m_above.covers + QList{m_above.basket})
        clip.onVisibility(m_lifetime.guard([this] { placeMap(); }));
}

void StoreLocationsScreen::MAPLOCINI()
{
    m_kit.navigation.SETM();
    MAPLOCFILE();
}

void StoreLocationsScreen::MAPLOCFILE()
{
    if (const auto data = m_load.fromCache())
        MAPLOCRUN(data->first);
    else
        MAPLOConline();
}

void StoreLocationsScreen::MAPLOConline()
{
    m_load.request([this](const CachePair& data, auto&) { MAPLOCRUN(data.first); });
}

void StoreLocationsScreen::MAPLOCRUN(const QString& maploclist)
{
    if (current())
        MAPLOCcreate(maploclist);
}

void StoreLocationsScreen::MAPLOCcreate(const QString& maploclist)
{
    MAPLOCMoveITV.stop();
    MAPLOCMoveITVC = 0;
    placeMap();
    m_map.MapShow(StoreRecord::listIn(maploclist),
                  [this] { MAPLOCMoveITV.everyFrame([this] { MAPLOCMOVEIN(); }); });
    m_kit.navigation.BGDOWN(Id, [this](auto&) { MAPLOCdown(); });
    MAPNowMChk();
}

void StoreLocationsScreen::MAPLOCresize()
{
    const Metrics& m = m_kit.metrics;
    maploc.setProperty("lowerEdge", (panelBottom() - m.top()) / m.MUL);
    maploc.setProperty("side", headingBeside());
    placeMap();
    if (MAPLOCMoveITVC >= GrowSteps)
        m_map.showMarkers();
    MAPNowMChk();
}

void StoreLocationsScreen::MAPNowMChk()
{
    if (!current())
        return;
    if (!maploc.visible())
        maploc.setY(m_kit.metrics.parked());
    maploc.show();
    maploc.animate({.y = m_kit.metrics.top()}, {20});
}

void StoreLocationsScreen::MAPLOCout()
{
    MAPLOCMoveITV.everyFrame([this] { MAPLOCMOVEOUT(); });
    MAPLOCMOVEOUT();
    maploc.animateOut({.y = m_kit.metrics.parked()}, {15});
}

void StoreLocationsScreen::MAPLOCdown()
{
    maploc.stopAnimation();
    m_kit.touch.notePress();
    m_press.start([this](auto&) { MAPLOCup(); });
}

void StoreLocationsScreen::MAPLOCup()
{
    // The screen has no drag and no tap; the press only held the frame where it was.
    MAPNowMChk();
}

void StoreLocationsScreen::MAPLOCMOVEIN()
{
    if (++MAPLOCMoveITVC > GrowSteps + 1)
        MAPLOCMoveITV.stop();
    placeMap();
}

void StoreLocationsScreen::MAPLOCMOVEOUT()
{
    MAPLOCMoveITVC = std::max(0, MAPLOCMoveITVC - ShrinkStride);
    if (MAPLOCMoveITVC > 0 && m_map.MAPSHOW)
        return placeMap();
    m_map.MapClose();
    MAPLOCMoveITV.stop();
}

void StoreLocationsScreen::placeMap() const
{
    QRectF place = openPlace();
    if (MAPLOCMoveITVC == 0 || std::ranges::any_of(m_above.covers, &Clip::displayed))
        place.moveTop(m_kit.metrics.H + OutOfSight);
    else if (MAPLOCMoveITVC < GrowSteps)
        place.setTop(place.bottom() - place.height() / GrowSteps * MAPLOCMoveITVC);
    m_map.MapLayout(place);
}

QRectF StoreLocationsScreen::openPlace() const
{
    const Metrics& m = m_kit.metrics;
    const bool headed = !headingBeside();
    const double top = m.top() + (headed ? HeaderHeight : BottomInset) * m.MUL;
    const double bottom = panelBottom() - BottomInset * m.MUL;
    const double left = (headed ? Margin : SideHeading) * m.MUL;
    const QRectF whole(left, top, m.W - left - Margin * m.MUL, std::max(0.0, bottom - top));
    if (!m_above.basket.displayed())
        return whole;

    // The basket lies under the map unless the map leaves it room: above it on a tall screen,
    // beside it on a wide one, whichever leaves more of the map.
    QRectF above = whole;
    above.setBottom(std::max(top, std::min(bottom, m.barTop() - BasketAbove * m.MUL)));
    QRectF beside = whole;
    beside.setRight(std::max(whole.left(), std::min(whole.right(), m.W - BasketBeside * m.MUL)));
    const auto area = [](const QRectF& place) { return place.width() * place.height(); };
    return area(above) >= area(beside) ? above : beside;
}

bool StoreLocationsScreen::headingBeside() const
{
    const Metrics& m = m_kit.metrics;
    const double under = panelBottom() - BottomInset * m.MUL - (m.top() + HeaderHeight * m.MUL);
    return m.landscape() && under < LowMap * m.MUL;
}

double StoreLocationsScreen::panelBottom() const
{
    const Metrics& m = m_kit.metrics;
    return m.barTop() - PanelGap * m.MUL;
}

bool StoreLocationsScreen::current() const
{
    return m_kit.navigation.showing(Id);
}

} // namespace tirvo
