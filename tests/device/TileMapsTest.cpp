/*
 * Checks the map's geometry first on plain viewpoints and then on a map opened on the phone. The
 * Mercator tests turn places into tiles, zoom about a point and fit pins into a room, with no
 * stage involved. The TileMapsTest ones open a map with markers, let a frame and the network pass,
 * and then tap, drag and pinch, reading marker positions from the stage. Their expected pixels
 * follow from Place, Centre and level 8.
 */
#include "SheetTest.h"

#include <limits>

namespace tirvo {
namespace {

constexpr GeoPoint Centre{7.190235, 100.40571};
constexpr QRectF Place(60, 300, 960, 1400);

TEST(Mercator, PutsPlacesInTheirTiles)
{
    // The column is the longitude's share of the world times the number of tiles: (100.40571 +
    // 180) / 360 * 256 = 199.4, hence 199. Mercator runs to infinity at the poles, so those
    // latitudes have to end up in the first and last row.
    const struct
    {
        GeoPoint place;
        Tile tile;
    } cases[] = {{Centre, {8, 199, 122}},
                 {{51.5074, -0.1278}, {10, 511, 340}},
                 {{-33.8688, 151.2093}, {12, 3768, 2457}},
                 {{90, -180}, {3, 0, 0}},
                 {{-90, 179.9}, {3, 7, 7}}};
    // A viewpoint that has not been given a size covers just the tile its centre lies in.
    for (const auto& [place, tile] : cases)
        EXPECT_EQ(MapViewpoint(place, tile.z).tiles(), QList{tile}) << place.latitude;
}

TEST(Mercator, ZoomsAboutItsPivotAndWithinItsLimits)
{
    MapViewpoint viewpoint(Centre, 8);
    viewpoint.resize(Place.size());
    const QPointF pivot(100, 1200);
    const QPointF held = viewpoint.toWorld(pivot);
    // Far more than the levels allow, so the zoom stops at 18. The place held under the pivot
    // still has to be there afterwards.
    viewpoint.zoomBy(1e9, pivot);
    EXPECT_EQ(viewpoint.tiles().first().z, 18);
    EXPECT_LT(QLineF(viewpoint.toView(held), pivot).length(), 0.01);
}

TEST(Mercator, FitsThePinsItIsGivenDrawingBackOnlyAsFarAsItMust)
{
    constexpr GeoPoint Hill{7.0, 100.47}, Harbour{7.2, 100.6}, Lake{7.3, 100.3};
    constexpr GeoPoint Placeholder{0, 0}, North{13.75, 100.5}, Tokyo{35.7, 139.7};
    const QRectF room = QRectF({}, Place.size()).adjusted(24, 24, -24, -24);
    // Relative to the pin's place, which is at the middle of the icon's lower edge.
    const QRectF icon(-40, -100, 80, 100);
    // Hill and North are about 2500 pixels apart in height at level 8 and 1250 at level 7. With
    // the icon's 100 that makes 1350, which just fits the room's 1352. Hill and Placeholder are
    // still some 1143 pixels apart in width at level 3, more than the 912 there are.
    const struct
    {
        const char* what;
        QList<GeoPoint> pins;
        bool whole;
        double zoom;
        bool moved;
    } cases[] = {
        {"all in view", {Hill, Harbour, Lake}, true, 8, false},
        {"drawn back a level", {Hill, Harbour, North}, true, 7, true},
        {"drawn back to the farthest level", {Hill, Tokyo}, true, 3, true},
        {"none given", {}, true, 8, false},
        {"no level holds them", {Hill, Placeholder}, false, 3, true},
    };
    for (const auto& [what, places, whole, zoom, moved] : cases) {
        QList<WorldPin> pins;
        for (const GeoPoint& place : places)
            pins += WorldPin{worldPoint(place), icon};
        MapViewpoint start(Centre, 8);
        start.resize(Place.size());
        const MapViewpoint sight = fitOf(start, pins, room);
        QRectF spread;
        for (const WorldPin& pin : pins)
            spread |= pin.icon.translated(sight.toView(pin.world));
        EXPECT_EQ(pins.isEmpty() || room.contains(spread), whole) << what;
        EXPECT_DOUBLE_EQ(sight.zoom(), zoom) << what;
        // Pins that already fit, or none at all, must not move the map. Otherwise the icons, not
        // the bare places, are what gets centred.
        if (moved)
            EXPECT_LT(QLineF(spread.center(), sight.middle()).length(), 0.01)
                << what << ": centred on them";
        else
            EXPECT_EQ(sight.toWorld(sight.middle()), start.toWorld(start.middle())) << what;
    }

    MapViewpoint start(Centre, 8);
    start.resize({100, 100});
    const QList<WorldPin> pins{{worldPoint(Hill), icon}};
    // The room is 52 by 52 and the icon 80 by 100, so no level can help and only centring is left.
    const MapViewpoint sight = fitOf(start, pins, {24, 24, 52, 52});
    EXPECT_LT(QLineF(sight.toView(pins[0].world) + icon.center(), sight.middle()).length(), 0.01)
        << "a map too small for one pin shows where it stands";
}

class TileMapsTest : public SheetTest
{
protected:
    void open()
    {
        // The callback uses map, so it may run only once the returned map has been assigned.
        map = phone().tileMaps.open(Place, Centre, 8, [this] {
            map->addMarker({"middle", Centre, "Riverside", "Open daily", "mappin", 100});
            // 0.703125 degrees east of Centre, which is 1/512 of the way round and so 256 pixels
            // at level 8.
            map->addMarker({"east", {7.190235, 101.108835}, "Seaside", "", "mappin", 101});
            map->addMarker(
                {"nowhere", {std::numeric_limits<double>::quiet_NaN(), 0}, "", "", "mappin"});
        });
        frames(1);
        net();
    }

    // A marker's own origin is its tip, the point that stands on the place.
    QPoint tipOf(const QString& id) { return top()[id].toStage({}).toPoint(); }

    std::unique_ptr<Map> map;
};

TEST_F(TileMapsTest, MarkersWorkWithoutTiles)
{
    open();
    // The third marker has no valid latitude and is left out.
    EXPECT_EQ(top()["markers"].childCount(), 2);
    // The middle of Place: 60 + 960 / 2 and 300 + 1400 / 2.
    EXPECT_EQ(tipOf("middle"), QPoint(540, 1000));
    EXPECT_EQ(tipOf("east"), QPoint(540 + 256, 1000));
    EXPECT_TRUE(top()["dot"].displayed());

    tapPart("middle");
    EXPECT_TRUE(reads("Riverside") && reads("Open daily"));
    tapAt({200, 1400});
    EXPECT_FALSE(reads("Riverside"));

    drag({200, 1400}, {100, 1500});
    EXPECT_EQ(tipOf("middle"), QPoint(440, 1100));
    app().pinch(2);
    EXPECT_EQ(tipOf("east") - tipOf("middle"), QPoint(512, 0));
    tapPart("farther");
    settle();
    // Starts 60 above the tip, on the icon, and so carries that marker alone: from -60 to +240 is
    // 300 down, while the other one stays.
    drag(tipOf("east") - QPoint(0, 60), tipOf("east") + QPoint(0, 240));
    EXPECT_EQ(tipOf("east") - tipOf("middle"), QPoint(256, 300));

    // The new map is opened before the assignment destroys the old one, whose end must not stop
    // the location that the new one needs.
    open();
    EXPECT_TRUE(top()["dot"].displayed()) << "a map that replaces another follows the user too";
    map.reset();
    EXPECT_FALSE(phone().mapLocation.running());
}

TEST_F(TileMapsTest, DrawsBackAsFarAsItSays)
{
    // The two markers stand 256 pixels apart on a world 2^8 tiles of 512 wide: 1/512 of it.
    open();
    app().pinch(1e-6);
    EXPECT_NEAR(tipOf("east").x() - tipOf("middle").x(), map->farthestWorld() / 512, 1);
    EXPECT_GT(map->farthestWorld(), 0);
}

TEST_F(TileMapsTest, ItsButtonsStayWithinALowMap)
{
    for (const QRectF& place : {Place, QRectF(60, 300, 960, 180)}) {
        map = phone().tileMaps.open(place, Centre, 8, {});
        frames(1);
        const QRectF closer = top()["closer"].stageRect();
        const QRectF farther = top()["farther"].stageRect();
        EXPECT_TRUE(place.contains(closer) && place.contains(farther)) << place.height();
        EXPECT_FALSE(closer.intersects(farther)) << place.height();
    }
}

TEST_F(TileMapsTest, ATileIsFetchedOnceAndStandsInForCloserOnes)
{
    const QString tile = "Tiles/8/199/122.png";
    const QPoint spot(500, 800);
    server.serve(tile, tinyPng(Qt::green));
    open();
    EXPECT_EQ(app().shot().pixelColor(spot), QColor(Qt::green));

    // The second map has to take the tile from what was kept, as the count below allows one
    // download in all.
    map.reset();
    open();
    app().pinch(2);
    net();
    EXPECT_EQ(server.downloads.count(tile), 1);
    // The spot lies in the lower left quarter of 8/199/122, which is column 2 * 199 and row 2 *
    // 122 + 1 a level closer. That tile is not served, so the coarser one has to fill its place.
    EXPECT_EQ(server.downloads.count("Tiles/9/398/245.png"), 1);
    EXPECT_EQ(app().shot().pixelColor(spot), QColor(Qt::green));
}

} // namespace
} // namespace tirvo
