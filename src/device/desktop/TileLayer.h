#pragma once

#include "device/desktop/TileStore.h"
#include "display/Clip.h"

#include <map>

namespace tirvo {

/// Keeps a holder covered with the tiles of a viewpoint. Those of another level stay underneath
/// until the right ones have come.
class TileLayer
{
public:
    TileLayer(TileStore& store, const Clip& holder, const MapViewpoint& viewpoint)
        : m_store(store), m_holder(holder), m_viewpoint(viewpoint)
    {}

    /// Call it whenever the viewpoint has changed.
    void update();

private:
    QRectF placeOf(const Tile& tile) const;

    TileStore& m_store;
    Clip m_holder;
    const MapViewpoint& m_viewpoint;
    std::map<Tile, Clip> m_shown;
    Lifetime m_lifetime;
};

} // namespace tirvo
