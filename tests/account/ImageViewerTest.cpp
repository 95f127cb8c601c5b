/*
 * Drives the portrait viewer with simulated touches and checks where the picture and the cover
 * behind it come to rest. The fixture opens the viewer on a red 2:1 picture and lets it settle, so
 * each test starts from the fitted picture. Gestures run on counted frames, because the time
 * between press and release helps decide whether a stroke flicks the picture away.
 */
#include "PictureFixture.h"

namespace tirvo {
namespace {

constexpr QPointF Centre(540, 1080);
// The 40 by 20 picture scaled by 27 to the full width and centred: (2160 - 540) / 2 = 810.
constexpr QRectF Fitted(0, 810, 1080, 540);
// In frames: the longest quick press, and the shortest slow one.
constexpr int Quick = 6;
constexpr int Slow = 7;

class ImageViewerTest : public PictureFixture
{
protected:
    void SetUp() override
    {
        startWithPortrait(tinyPng(Qt::red, {40, 20}));
        open();
    }

    void open()
    {
        app().call("mmcam", {"0"});
        settle();
    }

    // Sends no move in between: the whole distance arrives with the release.
    void stroke(QPointF from, QPointF by, int duration)
    {
        app().press(from);
        frames(duration);
        app().release(from + by);
        settle();
    }

    QRectF picture() { return view("vi").rect; }
};

TEST_F(ImageViewerTest, FitsTheWholePictureOverACoverTintedByIt)
{
    EXPECT_EQ(picture(), Fitted);
    EXPECT_EQ(app().shot().pixelColor(540, 400), QColor(102, 0, 0));

    app().device({{"size", QJsonArray{1200, 2000}}});
    settle();
    EXPECT_EQ(picture(), QRectF(0, 700, 1200, 600));
}

TEST_F(ImageViewerTest, ClosesOnAFlickOrOffTheStageAndSpringsBackOtherwise)
{
    struct Case
    {
        double from, by;
        int duration;
        double endsAt;
    };
    // A quick stroke closes past 30 units. A slow one closes once the centre leaves the stage:
    // 1080 + 1100 is beyond 2160, 1080 + 400 is not.
    const Case cases[] = {{1080, 31, Quick, 4320},
                          {1080, -31, Quick, -2160},
                          {300, 1100, Slow, 4320},
                          {1080, 400, Slow, 1080},
                          {1080, 30, Quick, 1080}};
    for (const auto& [from, by, duration, endsAt] : cases) {
        open();
        stroke({540, from}, {0, by}, duration);
        EXPECT_EQ(view("vi").y, endsAt) << by;
        EXPECT_EQ(view("vi").visible, endsAt == 1080) << by;
        EXPECT_EQ(view("coverall").alpha, endsAt == 1080 ? 1 : 0) << by;
    }
}

TEST_F(ImageViewerTest, AFlickSlidesThePictureAwayWithTheEnginesOwnEase)
{
    app().press(Centre);
    frames(Quick);
    app().release(Centre - QPointF(0, 31));
    const double from = view("vi").y;
    frames(15);
    // A quadratic ease-out is three quarters of the way at half time, a strong one nearly there.
    EXPECT_NEAR((view("vi").y - from) / (-2160 - from), 0.75, 0.05);
    settle();
    EXPECT_FALSE(view("vi").visible);
}

TEST_F(ImageViewerTest, ADragDimsTheCoverAndATapOnTheWayBackStrandsNothing)
{
    app().press({540, 500});
    app().move({700, 1580});
    EXPECT_EQ(view("vi").x, 540);
    // 1080 down is half the stage height; the 160 sideways count for nothing.
    EXPECT_EQ(view("coverall").alpha, 0.5);

    frames(Slow);
    app().release({540, 1000});
    frames(2);
    stroke(Centre, {}, Quick);
    EXPECT_EQ(picture(), Fitted);
    EXPECT_EQ(view("coverall").alpha, 1);
}

TEST_F(ImageViewerTest, TwoTapsZoomToThePointAndOneMoreZoomsBack)
{
    const QPointF point(400, 1000);
    stroke(point, {}, Quick);
    stroke(point, {}, Slow);
    stroke(point, {}, Quick);
    EXPECT_EQ(picture(), Fitted) << "a slow press parts two taps";

    // Pairs with the quick tap just before it.
    stroke(point, {}, Quick);
    EXPECT_EQ(picture().size(), Fitted.size() * 2);
    // The tapped point becomes the centre; holding it still under the finger would give (680,
    // 1160).
    EXPECT_EQ(picture().center(), point);
    stroke(point, {}, Quick);
    EXPECT_EQ(picture(), Fitted);
}

TEST_F(ImageViewerTest, APinchKeepsToItsLimitsAndAZoomedPicturePansToEitherEdge)
{
    struct Case
    {
        double factor, held, settled;
    };
    // Order matters, as each pinch starts from the settled scale before it: 2 * 1.25 = 2.5.
    for (const auto& [factor, held, settled] : {Case{0.4, 0.5, 1}, {4, 3, 2}, {1.25, 2.5, 2.5}}) {
        app().pinch(factor);
        EXPECT_EQ(picture().width(), 1080 * held);
        settle();
        EXPECT_EQ(picture().width(), 1080 * settled);
    }

    stroke({40, 1080}, {1000, 0}, Slow);
    EXPECT_EQ(picture().left(), 0);
    // The picture is 2700 wide: one stroke brings its right edge to 1700, the second would
    // overshoot to 700.
    for (int i = 0; i < 2; ++i)
        stroke({1040, 1080}, {-1000, 0}, Slow);
    EXPECT_EQ(picture().right(), 1080);
}

TEST_F(ImageViewerTest, IgnoresGesturesWhileItOpensAndLeavesTheCoverAsItFoundIt)
{
    app().call("mmcam", {"0"});
    app().pinch(2);
    // Once the viewer is open, this same stroke closes it.
    stroke(Centre, {0, 200}, 1);
    EXPECT_EQ(picture(), Fitted);

    stroke(Centre, {0, 200}, 1);
    core().cover.CoverAllOn(1, 1);
    settle();
    stroke(Centre, {0, 200}, Slow);
    EXPECT_EQ(app().shot().pixelColor(540, 400), QColor(Qt::black));
    EXPECT_FALSE(view("vi").visible);
}

} // namespace
} // namespace tirvo
