/*
 * Runs the whole app against a scripted server to check how menu entries open screens and how a
 * screen gets its content: from its cache file, from a reply, or again after a pull or a timeout.
 * Time passes in frames, 60 to the second, so the tests can stop one frame before a limit. The
 * number of posts per mode shows whether a screen was served from its file or asked the server.
 */
#include "support/AppTest.h"

namespace tirvo {
namespace {

// Card is both the number of a menu screen and the mode it posts. The shelf has two numbers: menu
// entry 12 posts mode 9.
constexpr int Card = 3;
constexpr int Shelf = 12;
constexpr int ShelfMode = 9;

using Menu = AppTest;

TEST_F(Menu, ShowsTheFirstTenEntriesAndOpensOnThePress)
{
    server.answer(ShelfMode, {});
    // Eleven entries: 3, 12, 77, 10, six times 5, and 6. The eleventh gets no button, so its label
    // must not show.
    startAsMember({{"mlist", "3¦12¦77¦10¦5¦5¦5¦5¦5¦5¦6"}});
    EXPECT_TRUE(onStage("m10"));
    EXPECT_FALSE(shows("Orders"));

    // Takes the events so far, so that the next reading covers the tap alone.
    app().events();
    tap("m1");
    EXPECT_TRUE(app().events().haptics.isEmpty()) << "the open screen's button does nothing";

    // The screen has to change while the finger is still down; the release comes after everything
    // has settled.
    app().press(view("m2").rect.center());
    settle();
    app().release({});
    EXPECT_TRUE(onStage("shelf") && !onStage("card"));
    EXPECT_EQ(view("m1.inside.ico").frame, 1);
    EXPECT_EQ(view("m2.inside.ico").frame, 2);

    for (const int notAMenuScreen : {77, 10}) {
        openMenu(notAMenuScreen);
        EXPECT_FALSE(onStage("shelf") || onStage("card") || onStage("setting"));
        EXPECT_EQ(view("m2.inside.ico").frame, 1) << "the screen that was closed is not marked";
    }
    for (const int screen : {Shelf, Card}) {
        openMenu(screen);
        EXPECT_TRUE(onStage(screen == Shelf ? "shelf" : "card"))
            << "after an entry that opened nothing";
    }
}

using Loading = AppTest;

TEST_F(Loading, ACacheFileServesForAMinute)
{
    server.answer(ShelfMode, {});
    startAsMember();
    // Ages count from the moment the file was written, not from the start of the test. Opening the
    // shelf first makes the card a newly opened screen, and the frames left are worked out after
    // that because opening takes time too.
    const QDateTime written = *phone().privateStorage.modified("QV/Caches/card.cache");
    const auto postsAfter = [&](int age) {
        openMenu(Shelf);
        frames(int(phone().clock.now().msecsTo(written.addSecs(age)) * 60 / 1000));
        openMenu(Card);
        return server.posted(Card).size();
    };
    // The one post is that of the start: at 50 seconds the file still serves, at 60 it no longer
    // does.
    EXPECT_EQ(postsAfter(50), 1);
    EXPECT_EQ(postsAfter(60), 2);
}

TEST_F(Loading, WithNoFileItAsksAgainUntilAnotherScreenOpens)
{
    startAsMember();
    tap("m7");
    // Patience ends on frame 300, after 5 seconds. That frame marks the app offline and posts the
    // request a second time.
    frames(299);
    EXPECT_EQ(view("reload").children, 1);
    EXPECT_FALSE(view("nonet").visible);
    frames(1);
    EXPECT_EQ(app().field("OFFLINE"), 1);
    EXPECT_EQ(server.posted(ShelfMode).size(), 2);

    seconds(1);
    EXPECT_EQ(view("nonet").y, 240);
    seconds(3);
    EXPECT_FALSE(view("nonet").visible);

    // Leaving the shelf ends the repetition: ten more seconds would otherwise be time enough for a
    // third post.
    openMenu(Card);
    seconds(10);
    EXPECT_EQ(server.posted(ShelfMode).size(), 2);
}

TEST_F(Loading, ALateReplyLeavesTheOpenScreenItsBackground)
{
    startAsMember();
    openMenu(Shelf);
    openMenu(Card);
    server.reply(ShelfMode, {});
    settle();
    EXPECT_FALSE(onStage("shelf"));

    // A drag of 100 beside the content moves the card from its rest at 270 to 370, so the
    // background still belongs to the open screen.
    app().press({10, 1000});
    app().move({10, 1100});
    EXPECT_EQ(view("card").y, 370);
}

TEST_F(Loading, AReplyWithoutItsVariableKeepsTheGoodFile)
{
    startAsMember();
    const auto good = cacheFile("card");
    server.answer(Card, {{"ret", "-1"}});
    // A pull of 600 forces a reload although the file is fresh. The useless reply must leave the
    // file as it was, and the screen goes back to rest.
    drag({540, 500}, {540, 1100});
    seconds(7);
    EXPECT_EQ(server.posted(Card).size(), 2);
    EXPECT_EQ(cacheFile("card"), good);
    EXPECT_EQ(app().field("OFFLINE"), 1);
    EXPECT_EQ(view("card").y, 270);
}

TEST_F(Loading, AnUnreadableFileCountsAsMissing)
{
    server.answer(0, memberConfig());
    // An empty file, and one with the byte FF, which cannot occur in UTF-8. In both cases the
    // content has to come from the server.
    for (const QByteArray& content : {QByteArray(), QByteArray("0812¦\xFF→")}) {
        phone().privateStorage.write("QV/Caches/card.cache", content);
        restart();
        EXPECT_TRUE(shows("Mali Jaidee"));
    }
}

TEST_F(Loading, APullReloadsOnlyPastItsThresholdAndTicksForEachSpoke)
{
    server.answer(ShelfMode, {});
    startAsMember();
    openMenu(Shelf);
    // A pull of exactly 324 springs back to 270 without a post; 325, further down, is the first
    // that reloads.
    drag({540, 600}, {540, 600 + 324});
    settle();
    EXPECT_EQ(server.posted(ShelfMode).size(), 1);
    EXPECT_EQ(view("shelf").y, 270);

    // With the reply held back, the shelf stays 200 below its rest, at 470, where it can be
    // measured.
    server.hold(ShelfMode);
    app().events();
    app().press({540, 600});
    for (const int pull : {10, 30, 31, 60, 325})
        app().move({540, 600.0 + pull});
    app().release({540, 925});
    settle();
    EXPECT_EQ(app().events().haptics, (QList{0, 0, 1, 1}));
    EXPECT_EQ(server.posted(ShelfMode).size(), 2);
    EXPECT_EQ(view("shelf").y, 470);
}

} // namespace
} // namespace tirvo
