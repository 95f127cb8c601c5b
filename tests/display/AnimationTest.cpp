/*
 * Steps the stage frame by frame and checks easing curves, tweens and clip timelines against
 * values worked out by hand. Callbacks run within those frames and may start, replace or remove
 * animations, including the one that called them. Several tests also ask the ticker for its next
 * due time, which has to be empty once nothing moves.
 */
#include "support/StageTest.h"

namespace tirvo {
namespace {

using Animation = StageTest;

TEST(Easing, CurvesHaveTheirShapes)
{
    // At a quarter of the way QuadIn gives 0.25 * 0.25 = 0.0625. The Back curves first swing the
    // other way, hence the negative shares.
    const std::pair<Ease, double> atAQuarter[] = {
        {Ease::Linear, 0.25},          {Ease::QuadIn, 0.0625},      {Ease::QuadOut, 0.4375},
        {Ease::QuadInOut, 0.125},      {Ease::StrongIn, 0.00098},   {Ease::StrongOut, 0.7627},
        {Ease::StrongInOut, 0.01563},  {Ease::BackIn, -0.06414},    {Ease::BackOut, 0.81741},
        {Ease::BackInOut, -0.09968},   {Ease::CircularIn, 0.03175}, {Ease::CircularOut, 0.66144},
        {Ease::CircularInOut, 0.06699}};
    for (const auto& [ease, share] : atAQuarter)
        EXPECT_NEAR(eased(ease, 0.25), share, 1e-4) << int(ease);
}

TEST_F(Animation, ATweenWaitsOutItsDelayEndsOnItsFrameAndLetsTheClockRest)
{
    const Clip clip = show("");
    int ends = 0;
    clip.animate({.x = 100, .alpha = 0}, {10, Ease::Linear, 5}, [&] { ++ends; });

    frames(5);
    EXPECT_EQ(clip.x(), 0);
    // Five frames of delay and nine of the ten that the tween lasts: x is at 90. The fifteenth
    // frame completes it and calls back.
    frames(9);
    EXPECT_DOUBLE_EQ(clip.x(), 90);
    EXPECT_EQ(ends, 0);
    frames(1);
    EXPECT_EQ(clip.x(), 100);
    EXPECT_EQ(clip.alpha(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stage().ticker().nextDue(), std::nullopt);
}

TEST_F(Animation, AReplacedOrRemovedTweenNeverEndsAndAChainedOneStartsOnTheNextFrame)
{
    const Clip clip = show(""), removed = show("");
    removed.animate({.x = 1}, {3}, [] { FAIL(); });
    clip.animate({.y = 100}, {10, Ease::Linear}, [] { FAIL(); });
    frames(2);
    removed.remove();
    // Replaces the tween of y after two of its ten frames, so y stays at 20. This one takes two
    // frames to reach 10, and the chained one adds a quarter of 40 on the third.
    clip.animate({.x = 10}, {2}, [&] { clip.animate({.x = 50}, {4, Ease::Linear}); });

    frames(3);

    EXPECT_DOUBLE_EQ(clip.x(), 20);
    frames(20);
    EXPECT_DOUBLE_EQ(clip.y(), 20);
}

TEST_F(Animation, AClipThatItsOwnCallbackRemovesIsGoneAtOnce)
{
    const Clip tweened = show(""), played = show("frames: 5");
    QList<bool> alive;
    const auto removing = [&](Clip clip) {
        return [&alive, clip] {
            clip.remove();
            alive += bool(clip) || clip.item();
        };
    };
    tweened.animate({.x = 10}, {2}, removing(tweened));
    played.onFrame(3, removing(played));
    played.play();

    frames(10);

    EXPECT_EQ(alive, (QList{false, false}));
}

TEST_F(Animation, ATimelineWrapsJumpsAndStopsByItsScripts)
{
    const Clip clip = show("frames: 10");
    clip.onFrame(2, [&] { clip.gotoAndPlay(6); });
    clip.stopsOn({8});
    // Frame 10 wraps to 1. Entering 2 jumps on to 6 within the same step, so 2 is never seen, and
    // 8 stops the clip.
    clip.gotoAndPlay(9);

    QList<int> seen;
    for (int i = 0; i < 7; ++i) {
        frames(1);
        seen += clip.frame();
    }

    EXPECT_EQ(seen, (QList{10, 1, 6, 7, 8, 8, 8}));
    clip.gotoAndStop(99);
    EXPECT_EQ(clip.frame(), 10);
}

TEST_F(Animation, ALoopingClipTurnsOnlyWhileItCanBeSeen)
{
    const Clip view = show(R"(Clip { objectName: "wheel"; frames: 4; looping: true })");
    const Clip wheel = view["wheel"];
    frames(5);
    // Five steps from frame 1 in a loop of four lead to 2.
    EXPECT_EQ(wheel.frame(), 2);

    view.setY(-500);
    frames(1);
    EXPECT_EQ(wheel.frame(), 2);

    view.setY(0);
    view.hide();
    frames(1);
    EXPECT_EQ(stage().ticker().nextDue(), std::nullopt);

    // Goes on from frame 2, as the time spent out of sight is not made up for.
    view.show();
    frames(1);
    EXPECT_EQ(wheel.frame(), 3);

    view.detach();
    frames(1);
    EXPECT_EQ(stage().ticker().nextDue(), std::nullopt);
}

} // namespace
} // namespace tirvo
