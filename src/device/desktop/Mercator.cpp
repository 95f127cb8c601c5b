/*
 * Works out what a map view shows of a world whose sides run from 0 to 1 and measure 512 * 2^zoom
 * view pixels. Panning and zooming keep the centre and the zoom within their limits. `fitOf` uses
 * both to bring pins into a rectangle, measuring their spread anew at each level, as icons keep
 * their pixel size.
 */
#include "device/desktop/Mercator.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>

namespace tirvo {
namespace {

QRectF spreadOf(const MapViewpoint& viewpoint, const QList<WorldPin>& pins)
{
    QRectF spread;
    for (const WorldPin& pin : pins)
        spread |= pin.icon.translated(viewpoint.toView(pin.world));
    return spread;
}

} // namespace

QRectF Tile::worldRect() const
{
    const double side = std::exp2(-z);
    return {x * side, y * side, side, side};
}

MapViewpoint::MapViewpoint(GeoPoint centre, double zoom)
    : m_centre(worldPoint(centre)), m_zoom(std::clamp(zoom, FarthestZoom, NearestZoom))
{}

void MapViewpoint::panBy(QPointF distance)
{
    // At zoom 3 the world is 4096 pixels wide, so a drag of 1024 to the right moves the centre
    // 0.25 to the left.
    const QPointF centre = m_centre - distance / worldSide();
    m_centre = {std::clamp(centre.x(), 0.0, 1.0), std::clamp(centre.y(), 0.0, 1.0)};
}

void MapViewpoint::zoomBy(double factor, QPointF pivot)
{
    // Put this way round, the test refuses NaN too.
    if (!(factor > 0))
        return;
    const QPointF held = toWorld(pivot);
    m_zoom = std::clamp(m_zoom + std::log2(factor), FarthestZoom, NearestZoom);
    panBy(pivot - toView(held));
}

QList<Tile> MapViewpoint::tiles() const
{
    const int level = qRound(m_zoom);
    const int count = 1 << level;
    // A view can reach past the world's edge, where the index is held to the outermost tile.
    const auto indexAt = [count](double world) {
        return std::clamp(qFloor(world * count), 0, count - 1);
    };

    QList<Tile> tiles;
    const QRectF view = worldRect();
    for (int y = indexAt(view.top()); y <= indexAt(view.bottom()); ++y) {
        for (int x = indexAt(view.left()); x <= indexAt(view.right()); ++x)
            tiles += Tile{level, x, y};
    }
    std::ranges::stable_sort(tiles, {}, [this](const Tile& tile) {
        return QLineF(m_centre, tile.worldRect().center()).length();
    });
    return tiles;
}

double MapViewpoint::worldSide() const
{
    return TileSide * std::exp2(m_zoom);
}

MapViewpoint fitOf(const MapViewpoint& start, const QList<WorldPin>& pins, const QRectF& room)
{
    if (pins.isEmpty() || room.contains(spreadOf(start, pins)))
        return start;
    MapViewpoint viewpoint = start;
    // From 5.5 this tries 5.5, 4.5, 3.5 and 3: the last step is cut to land exactly on the
    // farthest zoom, which ends the loop.
    for (double zoom = start.zoom();; zoom = std::max(zoom - 1, MapViewpoint::FarthestZoom)) {
        viewpoint.zoomBy(std::exp2(zoom - viewpoint.zoom()), viewpoint.middle());
        viewpoint.panBy(viewpoint.middle() - spreadOf(viewpoint, pins).center());
        if (room.contains(spreadOf(viewpoint, pins)) || zoom == MapViewpoint::FarthestZoom)
            return viewpoint;
    }
}

} // namespace tirvo
