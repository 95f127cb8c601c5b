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
constexpr double BasketRoom = 280;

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
      MAPLOCMoveITV(kit.stage.ticker())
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
    MAPNowMChk();
}

void StoreLocationsScreen::MAPLOCresize()
{
    placeMap();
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
    const double top = m.top() + HeaderHeight * m.MUL;
    const double bottom = m.barTop() - (m_above.basket.displayed() ? BasketRoom * m.MUL : 0);
    return {Margin * m.MUL, top, m.W - 2 * Margin * m.MUL, std::max(0.0, bottom - top)};
}

bool StoreLocationsScreen::current() const
{
    return m_kit.navigation.showing(Id);
}

} // namespace tirvo
