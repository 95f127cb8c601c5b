/*
 * Drives the app against a scripted server and phone to check the screen of stores: how a
 * downloaded list becomes map markers, when the map may be seen and where it lies. The fixture
 * answers request 999 with a small list, open() logs in and reaches the screen, and the checks
 * read the one map that the phone shows. One plain test calls storesInSight() directly, with no
 * app. Timing matters: openMenu() returns with the map at full size, while tap() leaves the slide
 * running so that single frames can be looked at.
 */
#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "app/ShopRoom.h"
#include "rewards/StoreMap.h"
#include "support/AppTest.h"

#include <limits>

namespace tirvo {
namespace {

// In stage pixels. The bottom edge lies at 433 + 1506 = 1939 and the centre at (540, 1186);
// heights() expects that bottom edge to stay put while the height changes.
const QRectF OpenPlace(60, 433, 960, 1506);
constexpr char StoresButton[] = "m6";

class StoresTest : public AppTest
{
protected:
    StoresTest() { server.answer(999, stores()); }

    // Records are parted by ¦ and their fields by ¨, with ˡ between two languages of one text.
    // Records 1 and 2 are usable. Record 3 has no coordinates, 4 has a latitude of 91 and 5 stops
    // before its second line of text, so five records give two markers.
    static Form stores()
    {
        return {{"maploc", "1¨7.01¨100.47¨Southˡใต้¨Open lateˡเปิดดึก¨a¨b¦2¨10.5¨99.2¨North¨¦"
                           "3¨¨¨Nowhere¨¦4¨91¨0¨Beyond the pole¨¦5¨9¨99¨No second line"},
                {"maplocvar", "x"}};
    }

    void open()
    {
        startAsMember();
        openMenu(999);
    }

    // Throws instead of failing an expectation, since it must return a reference and an empty list
    // has none to give. A second map left behind ends the test here too. Where no map is expected,
    // ask noMap() first.
    const ScriptedMaps::Shown& map()
    {
        if (phone().maps.shown.size() != 1)
            throw ScriptError("there is not exactly one map");
        return *phone().maps.shown.first();
    }

    bool noMap() { return phone().maps.shown.isEmpty(); }
    // Needs a map, because map() throws without one. A false result therefore means that the map
    // still exists but lies wholly off the stage.
    bool mapOnStage() { return map().place.intersects({QPointF(), app().stage().size()}); }

    /// The heights that the map takes on the stage in the next second, in fifteenths.
    QList<int> heights()
    {
        QList<int> seen;
        // noMap() is asked before map(), so the loop ends quietly once a shrinking map is removed.
        // A fifteenth is 100.4 pixels, so a height of 502 counts as 5, and a height that lasts
        // several frames is listed once.
        for (int frame = 0; frame < 60 && !noMap(); ++frame, frames(1)) {
            const int height = qRound(map().place.height() / OpenPlace.height() * 15);
            if (mapOnStage() && !seen.endsWith(height)) {
                EXPECT_DOUBLE_EQ(map().place.bottom(), OpenPlace.bottom());
                seen += height;
            }
        }
        return seen;
    }
};

TEST_F(StoresTest, MarksEachStoreOnceFromNorthToSouth)
{
    app().device({{"language", "th-TH"}});
    open();
    openMenu(12);
    openMenu(999);

    // The second visit to the screen asks the server nothing.
    EXPECT_EQ(server.posted(999).size(), 1);
    EXPECT_EQ(cacheFile("maploc"), stores()["maploc"] + "→x");
    EXPECT_EQ(view("maploc").y, 270);
    EXPECT_EQ(map().place, OpenPlace);
    // Latitude 10.5 goes before 7.01, so the second record becomes the first marker. The ids
    // follow this sorted position, counted from 0.
    ASSERT_EQ(map().markers.size(), 2);
    EXPECT_EQ(map().markers[0].title, "North");
    const MapMarker& south = map().markers[1];
    EXPECT_EQ(south.id, "marker_1");
    EXPECT_EQ(south.title, "ใต้");
    EXPECT_EQ(south.info, "เปิดดึก");
    EXPECT_EQ(south.z, 101);
}

TEST_F(StoresTest, AMarkerFollowsPanAndZoomAndATapOpensItsInfoWindow)
{
    server.answer(999, {{"maploc", "1¨7.190235¨100.40571¨Lakeside¨Open late"}});
    open();
    // The pin's own origin is its foot, the point that marks the place. The clip is looked up at
    // each call, so the result follows the map as it moves.
    const auto pinFoot = [this] {
        const Clip pin = app().stage().overlay()["marker_0"];
        return pin.toStage({}).toPoint();
    };
    const QPoint centre = pinFoot();
    EXPECT_LE(QLineF(centre, OpenPlace.center()).length(), 1);

    // The drag shifts the pin by (100, -100), and doubling the zoom about the map's centre doubles
    // that to (200, -200). The sum holds only for a pin that began at the centre, which the check
    // above makes sure of.
    drag({300, 1600}, {400, 1500});
    app().pinch(2);
    EXPECT_LE(QLineF(pinFoot(), centre + QPoint(200, -200)).length(), 1);
    EXPECT_EQ(view("maploc").y, 270) << "the frame stays where it is";

    EXPECT_FALSE(shows("Lakeside"));
    // A drag with equal ends is a tap. It lands 60 pixels above the foot, on the body of the pin,
    // which by now stands at about (740, 986).
    drag(pinFoot() - QPoint(0, 60), pinFoot() - QPoint(0, 60));
    settle();
    EXPECT_TRUE(shows("Lakeside"));
    EXPECT_TRUE(shows("Open late"));
    openMenu(12);
    EXPECT_FALSE(shows("Lakeside"));
}

TEST_F(StoresTest, AStrayRecordLeavesTheStoresAndTheMemberInSight)
{
    startAsMember();
    // A latitude of 0 sorts after Lake, while 7.0 falls between Hill at 7.01 and Lake at 6.9. The
    // stray's index thus differs from list to list, and the checks go by title.
    for (const char* stray : {"0¨0", "7.0¨-100.47"}) {
        server.answer(999, {{"maploc", QString("1¨7.01¨100.47¨Hill¨¦2¨7.2¨100.6¨Harbour¨¦"
                                               "3¨%1¨Placeholder¨¦4¨6.9¨100.4¨Lake¨")
                                           .arg(stray)}});
        openMenu(12);
        openMenu(999);
        settle();
        const Clip overlay = app().stage().overlay();
        const QRectF place = map().place;
        QStringList inSight;
        for (int i = 0; i < 4; ++i) {
            const Clip pin = overlay["marker_" + QString::number(i)];
            if (place.contains(pin.toStage({})))
                inSight += map().markers[i].title;
        }
        EXPECT_EQ(inSight, QStringList({"Harbour", "Hill", "Lake"})) << stray;
        // A phone's own map fits what it is given: the stray record is left out of it.
        QStringList fitted;
        for (const MapMarker& marker : map().markers) {
            if (map().fitted.contains(marker.id))
                fitted += marker.title;
        }
        EXPECT_EQ(fitted, QStringList({"Harbour", "Hill", "Lake"})) << stray;
        EXPECT_TRUE(overlay["dot"].displayed() && place.contains(overlay["dot"].toStage({})))
            << stray;
    }
}

TEST_F(StoresTest, APhonesOwnMapIsAskedOnlyForWhatItsFarthestViewHolds)
{
    server.answer(999, {{"maploc", "1¨7.01¨100.47¨Hill¨¦2¨7.2¨100.6¨Harbour¨¦"
                                   "3¨13.75¨100.5¨North¨¦4¨6.9¨100.4¨Lake¨"}});
    const auto fitted = [this] {
        QStringList titles;
        for (const MapMarker& marker : map().markers) {
            if (map().fitted.contains(marker.id))
                titles += marker.title;
        }
        return titles;
    };
    open();
    EXPECT_EQ(fitted(), QStringList({"North", "Harbour", "Hill", "Lake"}));
    // One that draws back no farther than a world 2^17 pixels wide cannot hold the north too.
    phone().maps.farthestWorld = 1 << 17;
    // At 131072 pixels for 360 degrees, one degree takes about 364. The 6.85 degrees from Lake to
    // North would need some 2490 pixels of a map 1506 high, while the other three span 0.3
    // degrees, about 110 pixels.
    openMenu(12);
    openMenu(999);
    EXPECT_EQ(fitted(), QStringList({"Harbour", "Hill", "Lake"}));
}

// The result holds indexes into the places in ascending order, not in order of nearness.
TEST(StoreSight, KeepsTheNearestStoresInSightWhereNoViewHoldsThemAll)
{
    constexpr GeoPoint Centre{7.190235, 100.40571};
    constexpr GeoPoint Hill{7.0, 100.47}, Harbour{7.2, 100.6}, Lake{7.3, 100.3};
    constexpr GeoPoint Placeholder{0, 0}, WrongSign{7.0, -100.47}, North{13.75, 100.5},
        Tokyo{35.7, 139.7}, Sydney{-33.9, 151.2}, London{51.5, -0.13};
    constexpr GeoPoint Nowhere{std::numeric_limits<double>::quiet_NaN(), 0};
    const struct
    {
        const char* what;
        QList<GeoPoint> places;
        QList<int> inSight;
        // In a world 4096 pixels wide a degree of longitude takes about 11.4. Tokyo, 39.3 degrees
        // from Centre, is some 447 pixels away and fits a width of 960; longitude 0 is 100.4
        // degrees away, some 1142 pixels, and does not.
        QSizeF room = OpenPlace.size();
        /// A desktop map's: 8 tiles of 512.
        double farthest = 4096;
    } cases[] = {
        {"all near", {Hill, Harbour, Lake}, {0, 1, 2}},
        {"one farther", {Hill, Harbour, North}, {0, 1, 2}},
        {"as far as a view holds", {Hill, Tokyo}, {0, 1}},
        {"a placeholder at 0, 0", {Hill, Placeholder, Harbour, Lake}, {0, 2, 3}},
        {"a longitude with the wrong sign", {WrongSign, Hill, Harbour, North}, {1, 2, 3}},
        {"none near", {Placeholder, London, Sydney}, {2}},
        {"no position", {Hill, Nowhere, Lake}, {0, 2}},
        {"a map too small for two", {Hill, Lake}, {1}, {100, 100}},
        {"a map that draws back less", {Hill, Harbour, North}, {0, 1}, OpenPlace.size(), 1 << 17},
        {"a map that draws back farther", {Hill, London}, {0, 1}, OpenPlace.size(), 1024},
    };
    // Lake is about 0.15 degrees from Centre and Hill 0.20, so the map too small for two keeps
    // Lake. In a world of 1024 pixels London is only some 286 pixels away, so it is held there
    // although the default world loses it.
    for (const auto& [what, places, inSight, room, farthest] : cases)
        EXPECT_EQ(storesInSight(places, Centre, room, farthest), inSight) << what;
}

TEST_F(StoresTest, ABackgroundPressHoldsTheFrameOnlyUntilItsRelease)
{
    startAsMember();
    // tap() returns while the frame still slides. After 4 frames it must be short of its resting
    // place at 270, or the press would have no slide to stop.
    tap(StoresButton);
    frames(4);
    const double sliding = view("maploc").y;
    ASSERT_GT(sliding, 270);
    const QPointF background(540, 300);
    app().press(background);
    app().move(background + QPointF(0, 400));
    frames(30);
    EXPECT_EQ(view("maploc").y, sliding) << "the press stops the slide, as on every screen";
    app().release(background + QPointF(0, 400));
    settle();
    EXPECT_EQ(view("maploc").y, 270) << "and the release lets the frame settle";
    // The card rests at the sum of these three fields, and the drag of 400 pixels must leave it
    // there.
    const double parked = app().field("TOPH").toDouble() + app().field("GAPTOP").toDouble() +
                          app().field("H").toDouble();
    EXPECT_EQ(view("card").y, parked) << "the card's own handler heard nothing";
}

TEST_F(StoresTest, TheTouchHandlerBringsItsMarkerToTheFront)
{
    open();
    // The other marker has to go down to 0 as well: one raised earlier and left at 1000 would tie
    // with this one.
    app().call("marker_touchHandler", {"marker_0"});
    EXPECT_EQ(map().markers[0].z, 1000);
    EXPECT_EQ(map().markers[1].z, 0);
}

TEST_F(StoresTest, TheMapGrowsFromTheBarAndShrinksBack)
{
    startAsMember();
    tap(StoresButton);
    // Growing passes through each fifteenth, while shrinking drops four at a time. The map is then
    // removed, which also ends the loop in heights().
    EXPECT_EQ(heights(), QList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    tap("m1");
    EXPECT_EQ(heights(), QList({13, 9, 5, 1}));
    EXPECT_TRUE(noMap());
}

TEST_F(StoresTest, NoMapIsLeftOverAnotherScreen)
{
    // The reply is kept back until another screen is open. The late list must neither put up a map
    // nor bring the frame back.
    server.hold(999);
    open();
    openMenu(12);
    server.reply(999, stores());
    settle();
    EXPECT_TRUE(noMap()) << "after a late reply";
    EXPECT_FALSE(view("maploc").visible);

    openMenu(999);
    // tap() leaves the map in the middle of shrinking, and the turn then changes the stage's size.
    // A layout that placed the map afresh at that moment would leave it over the next screen.
    tap("m1");
    app().device({{"size", QJsonArray{2160, 1080}}});
    settle();
    EXPECT_TRUE(noMap()) << "after a turn of the phone during the shrinking";
}

TEST_F(StoresTest, TheMapWaitsForItsPermissionWhileTheScreenIsOpen)
{
    phone().permissions.location = Access::NotAsked;
    open();
    EXPECT_TRUE(onStage("maploc"));
    EXPECT_TRUE(noMap());
    EXPECT_EQ(phone().permissions.locationRequests, 1);
    phone().permissions.answerLocation(Access::Granted);
    settle();
    EXPECT_EQ(map().place, OpenPlace);

    // The permission was for that one time.
    phone().permissions.location = Access::NotAsked;
    // The question is raised on opening, and the screen is left before the answer comes, so the
    // grant finds no open screen to show a map on.
    openMenu(12);
    openMenu(999);
    openMenu(12);
    phone().permissions.answerLocation(Access::Granted);
    settle();
    EXPECT_TRUE(noMap());
}

TEST_F(StoresTest, ARefusalIsExplainedAndAskedAgain)
{
    phone().permissions.location = Access::Denied;
    open();
    EXPECT_EQ(dialog().title, "Map Permission Denied.");
    // One request goes out although access was already denied, so the explanation does not take
    // the place of asking.
    EXPECT_EQ(phone().permissions.locationRequests, 1);
    EXPECT_TRUE(noMap());
}

TEST_F(StoresTest, TheMapMakesWayForPopUpsPanelsAndTheBasket)
{
    open();
    PopupHost& popups = app().root().core().popups;
    popups.PopOn(PopupId::Update);
    // The map is moved off the stage, not destroyed, as mapOnStage() would throw without one. It
    // must come back to exactly the same place.
    EXPECT_FALSE(mapOnStage());
    popups.PopOff();
    settle();
    EXPECT_EQ(map().place, OpenPlace);

    app().clip("cartcoverall").show();
    EXPECT_FALSE(mapOnStage());
    app().clip("cartcoverall").hide();
    app().clip("iconbasket").show();
    EXPECT_TRUE(mapOnStage());
    // The open map ends at 1939; with the basket icon shown its bottom has to rise above 1760.
    EXPECT_LT(map().place.bottom(), 1860 - 100);
}

TEST_F(StoresTest, OnEveryShapeTheMapLiesInAPanelThatEndsAboveTheBar)
{
    // Looks the shop up at each call, because the app is restarted for each shape and a reference
    // kept from before could be stale.
    const auto fillBasket = [this] {
        ShopRoom& shop = app().root().shop();
        shop.cart.add({.stock = 10, .name = "Tea", .bar = "8850000000010", .q = 1, .p = 20});
        shop.icon.ICON_BASKET_ON();
    };
    startAsMember();
    for (const QJsonArray& size :
         {QJsonArray{1080, 2160}, QJsonArray{2160, 1080}, QJsonArray{480, 854},
          QJsonArray{854, 480}, QJsonArray{1300, 1080}, QJsonArray{2208, 1768}}) {
        const std::string shape =
            std::to_string(size[0].toInt()) + " x " + std::to_string(size[1].toInt());
        // Held upright to reach the screen, as the card turns into its code on a turned phone.
        const int shorter = std::min(size[0].toInt(), size[1].toInt());
        const int longer = std::max(size[0].toInt(), size[1].toInt());
        restart({{"size", QJsonArray{shorter, longer}}});
        openMenu(999);
        app().device({{"size", size}});
        settle();
        // Less a hair, for the rounding of fractional pixels.
        const double margin = 40 * app().field("MUL").toDouble() - 0.01;
        const QRectF panel = view("maploc.m1").rect.united(view("maploc.m6").rect);
        const QRectF bare = map().place;
        EXPECT_LE(panel.bottom(), view("bar").rect.top() - margin) << shape;
        EXPECT_TRUE(panel.adjusted(margin, margin, -margin, -margin).contains(bare)) << shape;

        fillBasket();
        settle();
        const QRectF room = map().place;
        EXPECT_FALSE(room.intersects(view("iconbasket").rect)) << shape;
        EXPECT_TRUE(bare.contains(room)) << shape;
        // For scale, raising the bottom of the upright map from 1939 to 1760 costs 179 of 1506
        // pixels, about 12 percent, well within the quarter that may be lost.
        EXPECT_GT(room.width() * room.height(), 0.75 * bare.width() * bare.height())
            << shape << ": the map makes room where that costs it least";
    }
}

} // namespace
} // namespace tirvo
