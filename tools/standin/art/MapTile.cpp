/*
 * Draws square map tiles from sample shores, roads and places, and fills the land between with
 * woods and lanes that look random. Positions are computed in pixels of the whole world map at the
 * zoom and then shifted by the tile's corner. The random numbers are seeded by grid cell and not
 * by tile, so two tiles that share a cell draw the same thing there and their edges meet. Layers
 * are painted from the ground up to the names.
 */
#include "standin/art/MapTile.h"

#include "standin/art/Canvas.h"
#include "standin/samples/Geography.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace tirvo::standin {
namespace {

constexpr int TileSide = 256;
constexpr int DeepestZoom = 19;

// These values carry no alpha; QColor ignores it when built from a QRgb and makes them opaque.
constexpr QRgb Land = 0xF3EFE6;
constexpr QRgb Water = 0xAAD4E6;
constexpr QRgb Woods = 0xD9E8C8;
constexpr QRgb BuiltUp = 0xE8E0D6;
constexpr QRgb Highway = 0xFBD58C;
constexpr QRgb HighwayEdge = 0xE2B062;
constexpr QRgb TownName = 0x4A423F;
constexpr QRgb WaterName = 0x3F7794;

/// Draws one tile. All that is drawn depends on the place alone, so that neighbours join.
class Tile
{
public:
    // The world is 256 pixels wide at zoom 0 and doubles with each level: 262144 at zoom 10. The
    // corner is the tile's top left in those pixels.
    Tile(int zoom, int x, int y)
        : m_zoom(zoom), m_world(std::ldexp(TileSide, zoom)), m_corner(QPointF(x, y) * TileSide)
    {}

    // The order matters: water hides the woods, towns and lanes that stray out to sea, while
    // highways come after it and so can cross it.
    QImage draw()
    {
        m_canvas.wash(Land, Land);
        if (m_zoom >= 7)
            drawWoods(m_zoom >= 11 ? 13 : 10);
        drawTowns();
        if (m_zoom >= 13)
            drawLanes(16, m_zoom - 12);
        if (m_zoom >= 10)
            drawLanes(13, (m_zoom - 9) * 1.1);
        drawWater();
        drawHighways();
        drawNames();
        return m_canvas.finish();
    }

private:
    // Web Mercator, with the longitude in x and the latitude in y. At zoom 0, longitude 90 on the
    // equator gives (0.75, 0.5) * 256 = (192, 128). Points outside the tile get negative or large
    // coordinates.
    QPointF pixel(QPointF degrees) const
    {
        const double north = std::asinh(std::tan(qDegreesToRadians(degrees.y()))) / (2 * M_PI);
        return QPointF(degrees.x() / 360 + 0.5, 0.5 - north) * m_world - m_corner;
    }

    /// A curve that rounds each corner of the line. A closed line ends where it starts.
    QPainterPath curve(const QPolygonF& line) const
    {
        // Inner points only steer the curve, which passes through the midpoints between them. The
        // line needs at least one point.
        QPainterPath path(pixel(line.first()));
        for (qsizetype i = 1; i + 1 < line.size(); ++i)
            path.quadTo(pixel(line[i]), pixel((line[i] + line[i + 1]) / 2));
        path.lineTo(pixel(line.last()));
        return path;
    }

    /// Visits the cells in and around the tile, of a grid as fine as the tiles of `gridZoom`.
    void eachCell(int gridZoom, auto visit) const
    {
        // A cell is 256 * 2^(zoom - gridZoom) pixels wide. At zoom 13 a grid of 16 gives 32 pixels
        // and a reach of 9, so cells -2 to 9 are visited each way. The extra cells matter because
        // their shapes spill over: a clump can end 0.6 + 0.7 + 0.34 = 1.64 sides from its cell's
        // corner.
        const double side = std::ldexp(m_world, -gridZoom);
        const QPoint first(qFloor(m_corner.x() / side), qFloor(m_corner.y() / side));
        const int reach = qCeil(TileSide / side) + 1;
        for (int row = -2; row <= reach; ++row) {
            for (int column = -2; column <= reach; ++column)
                visit(first + QPoint(column, row), side);
        }
    }

    // The same cell yields the same sequence on each call, whichever tile asks. Negative cells
    // wrap around in the unsigned seed.
    static QRandomGenerator diceOf(QPoint cell)
    {
        return QRandomGenerator(quint32(cell.x()) * 92821U + quint32(cell.y()));
    }

    /// A cell's own spot somewhere inside it.
    QPointF spot(QPoint cell, double side) const
    {
        QRandomGenerator dice = diceOf(cell);
        return (cell + QPointF{dice.bounded(0.6), dice.bounded(0.6)}) * side - m_corner;
    }

    void drawWoods(int gridZoom)
    {
        eachCell(gridZoom, [&](QPoint cell, double side) {
            // The shifted seed keeps this choice apart from the numbers that place the spot. About
            // one cell in four gets woods.
            QRandomGenerator dice = diceOf(cell + QPoint(7, 3));
            if (dice.bounded(4) != 0)
                return;
            for (int clump = 0; clump < 6; ++clump) {
                const QPointF offset{dice.bounded(0.7), dice.bounded(0.7)};
                m_canvas.disc(spot(cell, side) + offset * side, side * (0.14 + dice.bounded(0.2)),
                              QColor(Woods));
            }
        });
    }

    void drawTowns()
    {
        for (const Place& place : places()) {
            if (!place.water)
                m_canvas.disc(pixel(place.degrees), m_world / 2000 / place.fromZoom,
                              QColor(BuiltUp));
        }
    }

    void drawLanes(int gridZoom, double width)
    {
        QPainter& painter = m_canvas.painter();
        painter.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
        eachCell(gridZoom, [&](QPoint cell, double side) {
            for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
                // Links each spot to those on its right and below, leaving out about one link in
                // four. Each link has a seed of its own, and both ends come from spot(), so lanes
                // meet.
                if (diceOf(cell * 3 + step).bounded(4) != 0)
                    painter.drawLine(spot(cell, side), spot(cell + step, side));
            }
        });
        painter.setPen(Qt::NoPen);
    }

    void drawWater()
    {
        // With odd-even filling, a shore cuts land out of the sea and a lake out of the land.
        QPainterPath water;
        // Extends one pixel beyond the tile to keep the smoothed edge of the fill out of sight. A
        // tile with no shore around it stays all water.
        water.addRect(-1, -1, TileSide + 2, TileSide + 2);
        for (const QPolygonF& shore : shores())
            water.addPath(curve(shore));
        m_canvas.painter().fillPath(water, QColor(Water));
    }

    void drawHighways()
    {
        if (m_zoom < 6)
            return;
        QPainterPath roads;
        for (const QPolygonF& road : highways())
            roads.addPath(curve(road));
        // At zoom 10 the road is 4 wide on an edge of 5.2, so 0.6 shows on either side. Stroking
        // all edges before any road leaves the crossings open.
        const double width = (m_zoom - 5) * 0.8;
        m_canvas.painter().strokePath(roads, QPen(QColor(HighwayEdge), width + 1.2));
        m_canvas.painter().strokePath(roads, QPen(QColor(Highway), width));
    }

    void drawNames()
    {
        // Names reach across tile borders, so places up to one tile away are drawn as well; each
        // tile shows its part.
        const QRectF nearby(-TileSide, -TileSide, 3 * TileSide, 3 * TileSide);
        for (const Place& place : places()) {
            const QPointF at = pixel(place.degrees);
            if (m_zoom < place.fromZoom || !nearby.contains(at))
                continue;
            if (!place.water) {
                m_canvas.disc(at, 4, Qt::white);
                m_canvas.disc(at, 2.5, QColor(TownName));
            }
            const QColor colour(place.water ? WaterName : TownName);
            drawName(place.name.english, at + QPointF(0, 17), colour);
            if (m_zoom > place.fromZoom)
                drawName(place.name.thai, at + QPointF(0, 32), colour);
        }
    }

    void drawName(const QString& name, QPointF baseline, const QColor& colour)
    {
        QPainterPath letters;
        // Winding keeps overlapping strokes of a letter filled, where odd-even filling would leave
        // holes.
        letters.setFillRule(Qt::WindingFill);
        letters.addText(0, 0, typeface(13, QFont::Bold), name);
        letters.translate(baseline - QPointF(letters.boundingRect().center().x(), 0));
        m_canvas.painter().strokePath(
            letters, QPen(white(190), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_canvas.painter().fillPath(letters, colour);
    }

    const int m_zoom;
    const double m_world;
    const QPointF m_corner;
    Canvas m_canvas{{TileSide, TileSide}};
};

} // namespace

QImage mapTile(int zoom, int x, int y)
{
    // A zoom has 2^zoom tiles each way, so at zoom 2 x and y run from 0 to 3. The zoom is checked
    // first, which keeps the shift in range.
    if (zoom < 0 || zoom > DeepestZoom || std::min(x, y) < 0 || std::max(x, y) >= 1 << zoom)
        return {};
    return Tile(zoom, x, y).draw();
}

} // namespace tirvo::standin
