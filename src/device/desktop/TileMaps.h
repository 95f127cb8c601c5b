#pragma once

#include "device/NativeViews.h"
#include "device/desktop/TileStore.h"
#include "display/Stage.h"

namespace tirvo {

/// Maps drawn from Web Mercator tiles. Markers show whether the tiles do or not.
class TileMaps : public MapService
{
public:
    /// `tiles` is a URL with {z}, {x} and {y}. An open map keeps `location` started, so that must
    /// be the maps' own.
    TileMaps(Stage& stage, Http& http, Location& location, QString tiles);

    std::unique_ptr<Map> open(const QRectF& place, GeoPoint centre, int zoom,
                              std::function<void()> created) override;

private:
    /// The location, which stops when the last map lets go of it.
    std::shared_ptr<Location> lendLocation();

    Stage& m_stage;
    Location& m_location;
    std::weak_ptr<Location> m_lent;
    TileStore m_store;
    std::function<void(double)> m_pinched;
    Lifetime m_lifetime;
};

} // namespace tirvo
