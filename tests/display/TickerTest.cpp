/*
 * Drives a Ticker by hand with advance(), without a stage or a real clock, and records the frame
 * numbers at which its timers fire.
 */
#include "display/Ticker.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

using Frames = std::vector<qint64>;

TEST(Ticker, TimersFireOnTheFirstFrameThatIsDueAndDoNotDrift)
{
    Ticker ticker;
    Timer once(ticker), soon(ticker), repeating(ticker);
    Frames onces, repeats;
    once.after(5000, [&] { onces.push_back(ticker.frame()); });
    soon.after(0, [&] { onces.push_back(ticker.frame()); });
    // A frame lasts 16.7 ms. Due times of 25, 50, 75 and 100 ms fall on frames 1.5, 3, 4.5 and 6,
    // rounded up to 2, 3, 5 and 6. Counting from the last firing instead would drift to 2, 4, 6
    // and 8.
    repeating.every(25, [&] { repeats.push_back(ticker.frame()); });

    ticker.advance(600);

    EXPECT_EQ(onces, (Frames{1, 300}));
    EXPECT_FALSE(once.running());
    ASSERT_EQ(repeats.size(), 400u);
    EXPECT_EQ(Frames(repeats.begin(), repeats.begin() + 4), (Frames{2, 3, 5, 6}));
}

TEST(Ticker, AnActionMayStopRestartOrDestroyAnyTimer)
{
    Ticker ticker;
    auto suicidal = std::make_unique<Timer>(ticker);
    auto victim = std::make_unique<Timer>(ticker);
    Timer stopped(ticker), restarted(ticker);
    Frames fired;
    suicidal->everyFrame([&] {
        suicidal.reset();
        victim.reset();
        stopped.stop();
        restarted.after(0, [&] { fired.push_back(ticker.frame()); });
    });
    // These start after suicidal, whose action therefore has to run first in frame 1 and silence
    // all three.
    for (Timer* timer : {victim.get(), &stopped, &restarted})
        timer->everyFrame([] { FAIL() << "it was ended earlier in this frame"; });

    ticker.advance(10);

    // A timer started with 0 inside an action waits for the next frame.
    EXPECT_EQ(fired, Frames{2});
    EXPECT_EQ(ticker.nextDue(), std::nullopt);
}

} // namespace
} // namespace tirvo
