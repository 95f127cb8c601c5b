#pragma once

#include "device/World.h"

#include <QList>
#include <QRectF>

#include <cmath>
#include <tuple>

namespace tirvo {

/// One square of the world, which level z cuts into 2^z by 2^z.
struct Tile
{
    int z = 0, x = 0, y = 0;

    QRectF worldRect() const;
    bool operator==(const Tile&) const = default;
    bool operator<(const Tile& other) const
    {
        return std::tie(z, x, y) < std::tie(other.z, other.x, other.y);
    }
};

/// The part of the world that a map shows. View points count from the map's top left corner.
class MapViewpoint
{
public:
    static constexpr double TileSide = 512;
    static constexpr double FarthestZoom = 3;
    static constexpr double NearestZoom = 18;
    /// The world's width in view pixels at the farthest zoom.
    static double farthestWorld() { return TileSide * std::exp2(FarthestZoom); }

    MapViewpoint(GeoPoint centre, double zoom);

    void resize(QSizeF size) { m_size = size; }
    void panBy(QPointF distance);
    /// Magnifies by `factor`, keeping in place what lies under the view point `pivot`.
    void zoomBy(double factor, QPointF pivot);

    double zoom() const { return m_zoom; }
    QPointF middle() const { return QRectF({}, m_size).center(); }
    QPointF toView(QPointF world) const { return (world - m_centre) * worldSide() + middle(); }
    QPointF toWorld(QPointF view) const { return (view - middle()) / worldSide() + m_centre; }
    QRectF worldRect() const { return {toWorld({}), m_size / worldSide()}; }
    /// The tiles in view at the nearest level, from the middle outwards.
    QList<Tile> tiles() const;

private:
    double worldSide() const;

    QPointF m_centre;
    double m_zoom;
    QSizeF m_size{0, 0};
};

/// A marker on the world, and what its icon covers around that point, in view pixels.
struct WorldPin
{
    QPointF world;
    QRectF icon;
};

/// Where a map looks to show `pins` whole within `room`, a rectangle of its view: where `start`
/// does, there; else centred on them, drawn back from the start's level a level at a time only as
/// far as it must. Where no level holds them all, centred on them at the farthest.
MapViewpoint fitOf(const MapViewpoint& start, const QList<WorldPin>& pins, const QRectF& room);

} // namespace tirvo
