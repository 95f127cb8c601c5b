#include "device/desktop/Mercator.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <numbers>
#include <optional>

namespace tirvo {
namespace {

/// Where the world becomes a square.
constexpr double LastLatitude = 85.0511287798;

QRectF spreadOf(const MapViewpoint& viewpoint, const QList<WorldPin>& pins)
{
    QRectF spread;
    for (const WorldPin& pin : pins)
        spread |= pin.icon.translated(viewpoint.toView(pin.world));
    return spread;
}

/// The pins centred in view at the start's level or the nearest one farther out that holds them.
std::optional<MapViewpoint> fitted(MapViewpoint viewpoint, const QList<WorldPin>& pins,
                                   const QRectF& room)
{
    for (double zoom = viewpoint.zoom();; zoom = std::max(zoom - 1, MapViewpoint::FarthestZoom)) {
        viewpoint.zoomBy(std::exp2(zoom - viewpoint.zoom()), viewpoint.middle());
        viewpoint.panBy(viewpoint.middle() - spreadOf(viewpoint, pins).center());
        if (room.contains(spreadOf(viewpoint, pins)))
            return viewpoint;
        if (zoom == MapViewpoint::FarthestZoom)
            return std::nullopt;
    }
}

/// How many of `pins`, taken in order, one view at the farthest level holds.
qsizetype heldAtFarthest(MapViewpoint viewpoint, const QList<WorldPin>& pins, QSizeF room)
{
    viewpoint.zoomBy(std::exp2(MapViewpoint::FarthestZoom - viewpoint.zoom()), viewpoint.middle());
    QRectF spread;
    for (qsizetype held = 0; held < pins.size(); ++held) {
        spread |= pins[held].icon.translated(viewpoint.toView(pins[held].world));
        if (spread.width() > room.width() || spread.height() > room.height())
            return held;
    }
    return pins.size();
}

} // namespace

QPointF worldPoint(GeoPoint place)
{
    const double latitude = std::clamp(place.latitude, -LastLatitude, LastLatitude);
    return {0.5 + std::remainder(place.longitude, 360) / 360,
            0.5 - std::asinh(std::tan(qDegreesToRadians(latitude))) / (2 * std::numbers::pi)};
}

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
    const QPointF centre = m_centre - distance / worldSide();
    m_centre = {std::clamp(centre.x(), 0.0, 1.0), std::clamp(centre.y(), 0.0, 1.0)};
}

void MapViewpoint::zoomBy(double factor, QPointF pivot)
{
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

MapViewpoint sightOf(const MapViewpoint& start, QList<WorldPin> pins, const QRectF& room)
{
    if (pins.isEmpty() || room.contains(spreadOf(start, pins)))
        return start;
    if (const auto all = fitted(start, pins, room))
        return *all;

    const QPointF looked = start.toWorld(start.middle());
    std::ranges::stable_sort(
        pins, {}, [looked](const WorldPin& pin) { return QLineF(looked, pin.world).length(); });
    pins.resize(std::max<qsizetype>(1, heldAtFarthest(start, pins, room.size())));
    if (const auto nearest = fitted(start, pins, room))
        return *nearest;
    // Not even one pin fits the room: the nearest then lies in the middle.
    MapViewpoint centred = start;
    centred.panBy(centred.middle() - centred.toView(pins.first().world));
    return centred;
}

} // namespace tirvo
