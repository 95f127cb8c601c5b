/*
 * Opens maps that share one tile store and one location, and hands each pinch to the map opened
 * last.
 */
#include "device/desktop/TileMaps.h"

#include "device/desktop/TileMap.h"

namespace tirvo {

TileMaps::TileMaps(Stage& stage, Http& http, Location& location, QString tiles)
    : m_stage(stage), m_location(location), m_store(http, stage.worker(), std::move(tiles))
{
    stage.input().pinched.add(
        m_lifetime.guard([this](double factor, Input::PinchPhase) { fire(m_pinched, factor); }));
}

std::unique_ptr<Map> TileMaps::open(const QRectF& place, GeoPoint centre, int zoom,
                                    std::function<void()> created)
{
    m_store.forgetFailures();
    auto map = std::make_unique<TileMap>(m_stage, m_store, lendLocation(),
                                         MapViewpoint(centre, zoom), std::move(created));
    map->setPlace(place);
    m_pinched = map->pinchHandler();
    return map;
}

std::shared_ptr<Location> TileMaps::lendLocation()
{
    std::shared_ptr<Location> lent = m_lent.lock();
    // The pointer doesn't own the location, so its deleter stops it instead of freeing it. The
    // weak copy lets maps opened while another is alive share one pointer, and the stop comes with
    // the last.
    if (!lent)
        lent.reset(&m_location, [](Location* location) { location->stop(); });
    m_lent = lent;
    return lent;
}

} // namespace tirvo
