/*
 * Matches the clips in a holder to the tiles that a viewpoint needs. Each update shows what the
 * store has, keeps old tiles under the gaps, drops the rest and asks the store for what is
 * missing, which leads to another update. The viewpoint is held by reference, so its changes are
 * seen here but take effect only through an update.
 */
#include "device/desktop/TileLayer.h"

#include <QVariant>

namespace tirvo {
namespace {

/// Tiles that only just meet show a seam once the stage is scaled.
constexpr double Overlap = 0.5;
/// A tile so many levels away is a blur, or a speck.
constexpr int FarthestStandby = 3;

} // namespace

void TileLayer::update()
{
    const QList<Tile> wanted = m_viewpoint.tiles();
    QList<Tile> missing;
    for (const Tile& tile : wanted) {
        if (m_shown.contains(tile))
            continue;
        if (const Picture* picture = m_store.find(tile))
            m_shown[tile] = m_holder.addPicture(*picture, placeOf(tile));
        else
            missing += tile;
    }

    const auto fillsGap = [&](const Tile& standby) {
        return std::ranges::any_of(missing, [&](const Tile& gap) {
            // For a gap at level 12, tiles of levels 9 to 15 that overlap it may stay.
            return std::abs(gap.z - standby.z) <= FarthestStandby &&
                   gap.worldRect().intersects(standby.worldRect());
        });
    };
    for (const auto& [tile, clip] : m_shown) {
        if (wanted.contains(tile) || fillsGap(tile)) {
            // Tiles already shown are placed anew as well, since the viewpoint may have moved
            // under them.
            const QRectF place = placeOf(tile);
            clip.set({place.x(), place.y(), place.width(), place.height()});
            // Wanted tiles get 1 and standbys 0, so a blurred standby never covers a sharp tile.
            clip.setProperty("z", int(wanted.contains(tile)));
        } else {
            clip.remove();
        }
    }
    // A removed clip tests as false. Entries are erased only now, because erasing inside the loop
    // would invalidate its iterator.
    std::erase_if(m_shown, [](const auto& entry) { return !entry.second; });
    m_store.want(missing, m_lifetime.guard([this] { update(); }));
}

QRectF TileLayer::placeOf(const Tile& tile) const
{
    const QRectF world = tile.worldRect();
    // Only the right and bottom edges grow, so a tile 256 wide is drawn 256.5 wide and its origin
    // stays exact.
    return QRectF(m_viewpoint.toView(world.topLeft()), m_viewpoint.toView(world.bottomRight()))
        .adjusted(0, 0, Overlap, Overlap);
}

} // namespace tirvo
