/*
 * Checks the news feed: how its boxes are laid out, how pictures load, and how a box opens across
 * the stage and closes again. The fake server answers mode 11 with a feed string, from which the
 * screen makes one child per story or heading, followed by a dimming box and a placeholder.
 * Opening a box moves its contents into the placeholder, so tests look for an open story there and
 * then check that it returns to its place. Pictures load one after another, and their order is
 * read from the server's download list.
 */
#include "core/Formats.h"
#include "core/Patience.h"
#include "support/AppTest.h"

namespace tirvo {
namespace {

QString url(const QString& file)
{
    // An empty name stays empty and doesn't become the bare base address, so a story can be given
    // without a picture.
    return file.isEmpty() ? file : FakeServer::Base + file;
}

QString story(const QString& id, const QString& background, const QString& overlay)
{
    return QStringList{id, url(background), url(overlay), "Title " + id + "ˡเรื่อง " + id, "More"}
        .join(u'¨');
}

QString story(const QString& id)
{
    return story(id, id + "-back.png", id + "-over.png");
}

const QString Header = "-¨This weekˡสัปดาห์นี้¨Fresh";
/// Children 0 to 4, then the dimming box and the top placeholder.
const QString News =
    Header + "¦1¨" + story("a") + "¦4¨" + story("b") + "¨" + story("c") + "¦2¨" + story("d");

/// One pixel that is red for a tenth of a second, then blue.
QByteArray blinkingGif()
{
    // fromHex() skips characters that aren't hex digits, so the spaces only group the bytes.
    return QByteArray::fromHex("474946383961 01000100800000 ff0000 0000ff"
                               "21f904000a000000 2c000000000100010000 0202440100"
                               "21f904000a000000 2c000000000100010000 02024c0100 3b");
}

// The helpers for an open box use children 5 and 6, which are the dimming box and the placeholder
// only when the feed is News.
class FeedTest : public AppTest
{
protected:
    FeedTest()
    {
        for (const QString id : {"a", "b", "c", "d"}) {
            server.serve(id + "-back.png", tinyPng(Qt::green));
            // The overlay is transparent, so the green background shows through and a pixel can
            // tell whether it has arrived.
            server.serve(id + "-over.png", tinyPng(Qt::transparent));
        }
    }

    void open(const QString& feed = News)
    {
        server.answer(11, {{"feed", feed}, {"feedvar", "v"}});
        startAsMember();
        server.forgetRequests();
        openMenu(11);
    }

    void tapAndSettle(const QString& path)
    {
        tap(path);
        settle();
    }

    void leave()
    {
        // The screen that is opened next asks for mode 9, and an empty answer lets it finish
        // opening.
        server.answer(9, {{"badgevar", ""}});
        openMenu(12);
    }

    void dragBy(double dy)
    {
        drag({300, 1100}, {300, 1100 + dy});
        settle();
    }

    static QString box(int index) { return "feed.boxplace." + QString::number(index); }
    QRectF frameOf(int index) { return view(box(index) + ".over").rect; }
    double scroll() { return view("feed.boxplace").y; }
    bool isOpen() { return view(box(5)).visible; }
    QColor colourAt(int x, int y) { return app().shot().pixelColor(x, y); }
};

TEST_F(FeedTest, BoxesAreStackedByTheirType)
{
    open();

    EXPECT_EQ(cacheFile("feed"), News + "→v");
    EXPECT_EQ(view("feed.boxplace").children, 7);
    EXPECT_TRUE(shows("This week"));
    EXPECT_FALSE(shows("Title a"));
    // Gaps of 30 run throughout. The first box ends at 470 + 1200 = 1670, so the pair starts at
    // 1700. Each of the pair is 495 wide, which puts the second at 30 + 495 + 30 = 555. The next
    // box starts at 1700 + 540 + 30 = 2270.
    EXPECT_EQ(frameOf(1), QRectF(30, 470, 1020, 1200));
    EXPECT_EQ(frameOf(2), QRectF(30, 1700, 495, 540));
    EXPECT_EQ(frameOf(3), QRectF(555, 1700, 495, 540));
    EXPECT_EQ(frameOf(4), QRectF(30, 2270, 1020, 720));

    const QColor page = colourAt(10, 1000);
    EXPECT_EQ(colourAt(31, 1000), Qt::green);
    EXPECT_EQ(colourAt(28, 1000), page) << "the picture is wider than its frame";
    EXPECT_EQ(colourAt(32, 472), page) << "the corners are round";
}

TEST_F(FeedTest, AnEntryWithoutWhatItsRowReadsMakesNoRow)
{
    // Only story e makes a row. The heading lacks its third field, type 3 has no content, and type
    // 4 comes with one story where it needs two. That leaves child 0 for the story, 1 for the
    // dimming box and 2 for the placeholder.
    open("-1¦-¨A title alone¦3¦4¨" + story("b") + "¦2¨" + story("e", "", "") + "¦");
    EXPECT_EQ(view("feed.boxplace").children, 3);
    EXPECT_EQ(frameOf(0).height(), 720);
    // The story has no pictures, so nothing is being waited for and the loading sign must not
    // show.
    EXPECT_FALSE(view(box(0) + ".loadshow").visible);
    EXPECT_EQ(server.downloads, QStringList());

    tapAndSettle(box(0));
    EXPECT_EQ(frameOf(2).width(), 1080);

    server.answer(11, {{"feed", "-1"}});
    leave();
    // Long enough for the feed to be asked for again on return; sooner, the stored one might be
    // shown instead.
    seconds(60);
    openMenu(11);
    EXPECT_TRUE(shows("No news"));
}

TEST_F(FeedTest, PicturesComeInOrderAndFailuresAreSkippedUntilTheNextVisit)
{
    open("1¨" + story("a", "", "a-over.png") + "¦4¨" + story("b", "b-back.png", "lost.png") + "¨" +
         story("c", "gone.png", "c-over.png"));
    EXPECT_EQ(server.downloads,
              QStringList({"a-over.png", "b-back.png", "lost.png", "gone.png", "c-over.png"}));
    // The loading sign follows the overlay alone: story b lacks its overlay and keeps the sign,
    // while story c lacks only its background and loses it.
    EXPECT_FALSE(view(box(0) + ".loadshow").visible);
    EXPECT_TRUE(view(box(1) + ".loadshow").visible);
    EXPECT_FALSE(view(box(2) + ".loadshow").visible);

    server.forgetRequests();
    dragBy(-50);
    EXPECT_EQ(server.downloads, QStringList()) << "not again in the same visit";

    restart();
    server.forgetRequests();
    openMenu(11);
    // After the restart the stored feed is used without a request, and only the two pictures that
    // failed are asked for.
    EXPECT_EQ(server.modes(), QList<int>());
    EXPECT_EQ(server.downloads, QStringList({"lost.png", "gone.png"}));
    EXPECT_EQ(colourAt(300, 1800), Qt::green) << "the stored pictures show";
}

TEST_F(FeedTest, APictureThatNeverComesHoldsBackTheRestOnlyForAWhile)
{
    server.holdFile("a-over.png");
    open("1¨" + story("a") + "¦2¨" + story("d"));
    // The second story waits behind the held picture.
    EXPECT_EQ(server.downloads, QStringList({"a-back.png", "a-over.png"}));

    seconds(Patience::Milliseconds / 1000.0);
    EXPECT_EQ(server.downloads,
              QStringList({"a-back.png", "a-over.png", "d-back.png", "d-over.png"}));
    EXPECT_TRUE(view(box(0) + ".loadshow").visible);
    EXPECT_FALSE(view(box(1) + ".loadshow").visible);

    leave();
    server.forgetRequests();
    openMenu(11);
    // What did arrive was stored, so the return asks for nothing but the held picture.
    EXPECT_EQ(server.downloads, QStringList{"a-over.png"});
}

TEST_F(FeedTest, AnAnimationPlaysAndIsStoredAsItCame)
{
    server.serve("blink.gif", blinkingGif());
    open("1¨" + story("a", "blink.gif", ""));

    const QColor first = colourAt(540, 800);
    // Enough frames for the animation to change colour; a still picture would look the same.
    frames(6);
    EXPECT_NE(colourAt(540, 800), first);
    EXPECT_EQ(
        phone().privateStorage.read("QV/CachesImg/Feed/Box-" + md5(url("blink.gif")) + ".ani"),
        blinkingGif());

    leave();
    EXPECT_FALSE(view("feed").visible);
}

TEST_F(FeedTest, TheListGlidesStopsAtItsEndsAndReloadsPastTheThreshold)
{
    open();
    dragBy(-200);
    // The list glides on after the finger lifts: a drag of 200 ends at 400.
    EXPECT_EQ(scroll(), -400);
    dragBy(-600);
    // The list stops with the last box one gap of 30 above the lower edge of its room, at 2024.
    EXPECT_EQ(frameOf(4).bottom(), 2024 - 30);
    dragBy(600);
    EXPECT_EQ(scroll(), 0);

    server.forgetRequests();
    dragBy(324);
    EXPECT_EQ(server.modes(), QList<int>());
    server.hold(11);
    dragBy(325);
    // While the reply is awaited, the list rests 200 below its top, and it returns to 0 once the
    // reply is in.
    EXPECT_EQ(scroll(), 200);
    EXPECT_EQ(server.lastPosted(11)["lang"], "0");
    server.reply(11, {{"feed", "-¨Later¨"}});
    settle();
    EXPECT_TRUE(shows("Later"));
    EXPECT_EQ(scroll(), 0);
}

TEST_F(FeedTest, AShortListRestsAtTheTopOnASmallScreenToo)
{
    app().device({{"size", QJsonArray{720, 1440}}});
    open("2¨" + story("a"));
    EXPECT_EQ(scroll(), 0);
    drag({300, 500}, {300, 300});
    settle();
    EXPECT_EQ(scroll(), 0);
}

TEST_F(FeedTest, AListJustTallerThanItsRoomScrollsToItsEnd)
{
    open("1¨" + story("a") + "¦4¨" + story("b") + "¨" + story("c"));
    // Guards the setup: if the last box already fitted, the drag would prove nothing.
    ASSERT_GT(frameOf(2).bottom(), 2024);
    dragBy(-200);
    EXPECT_EQ(frameOf(2).bottom(), 2024 - 30);
}

TEST_F(FeedTest, ATapThatStopsTheSpringDoesNotLeaveTheListHanging)
{
    open();
    drag({300, 1000}, {300, 1300});
    // No settle() after the drag, so this tap catches the list while it springs back to the top.
    tap(box(0));
    settle();
    EXPECT_EQ(scroll(), 0);
}

TEST_F(FeedTest, EachBoxOpensAcrossTheStageAndReturnsToItsPlace)
{
    open();
    // Scrolled first, so a box has to return to its place in the moved list and not to the one it
    // had at the start.
    dragBy(-300);
    for (const auto& [index, title] : {std::pair{1, "Title a"}, {2, "Title b"}, {3, "Title c"}}) {
        const QRectF before = frameOf(index);
        tap(box(index));
        frames(65);
        tapAndSettle("closebtn");
        ASSERT_TRUE(isOpen()) << "the button is inert until it is fully shown";

        EXPECT_TRUE(shows(title));
        EXPECT_EQ(frameOf(6).topLeft(), QPointF(0, 0));
        EXPECT_EQ(frameOf(6).width(), 1080);
        // The picture area is the stage height divided by 1.4, about 1543 of 2160, and the overlay
        // sits at its middle, near 771.
        EXPECT_NEAR(view(box(6) + ".imgover").rect.center().y(), 2160 / 1.4 / 2, 0.01);
        EXPECT_EQ(view("closebtn").rect.center(), QPointF(1000, 310));
        EXPECT_NEAR(view(box(6) + ".imgover").rect.center().x(), 540, 0.01);
        EXPECT_NEAR(view(box(5) + ".black").alpha, 0.8, 0.001);

        tapAndSettle("closebtn");
        EXPECT_FALSE(isOpen());
        EXPECT_FALSE(shows(title));
        EXPECT_EQ(frameOf(index), before);
    }
}

TEST_F(FeedTest, TheOpenBoxScrollsAndClosesOnAPull)
{
    open();
    tapAndSettle(box(2));
    // A press that doesn't move must not count as a pull and close the box.
    dragBy(0);
    EXPECT_TRUE(isOpen());
    dragBy(-900);
    // With a box open, a drag moves the whole feed clip and not the list inside it, which is why
    // scroll() is still 0 at the end.
    EXPECT_EQ(view("feed").y, -1080);
    EXPECT_TRUE(shows("Title b")) << "though the box's place in the list is off the stage";
    dragBy(100);
    EXPECT_EQ(view("feed").y, 270);

    app().press({300, 1000});
    app().move({300, 1228});
    // The button fades as the pull grows; at 228 it is half gone. The release above the starting
    // point then takes the pull back.
    EXPECT_NEAR(view("closebtn").alpha, 0.5, 0.001);
    app().release({300, 900});
    settle();
    EXPECT_EQ(view("closebtn").alpha, 1) << "a pull that is taken back leaves nothing behind";
    EXPECT_EQ(frameOf(6).width(), 1080);

    dragBy(300);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(view("feed").y, 270);
    EXPECT_EQ(scroll(), 0);
}

TEST_F(FeedTest, HastyTapsLeaveEverythingWhereItBelongs)
{
    open();
    const QRectF overlay = view(box(1) + ".imgover").rect;
    leave();
    tap("m5");
    // The feed is still sliding in when the first tap comes.
    frames(15);
    for (int round = 0; round < 2; ++round) {
        tapAndSettle(box(1));
        EXPECT_EQ(frameOf(6).top(), 0);
        tap("closebtn");
        // The second round taps the box again soon after closing. If opening took its starting
        // place from a box still on its way back, the overlay would end up elsewhere.
        frames(41);
    }
    settle();
    EXPECT_EQ(view(box(1) + ".imgover").rect, overlay);
}

TEST_F(FeedTest, TurningThePhoneOrLeavingDropsTheOpenBox)
{
    open();
    tapAndSettle(box(1));
    app().device({{"size", QJsonArray{2160, 1080}}});
    // Checked before settle(), because a loading sign would flash only in the moment when the
    // boxes are built again.
    EXPECT_FALSE(view(box(1) + ".loadshow").visible) << "the pictures don't blink";
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(view("closebtn").visible);
    EXPECT_EQ(view("feed").y, 230);
    // The new stage is 2160 wide, less a gap of 30 on both sides.
    EXPECT_EQ(frameOf(1).size(), QSizeF(2100, 600));
    EXPECT_EQ(frameOf(4).height(), 540);

    tap(box(1));
    // Leaves while the box is still opening, so the close button must not appear afterwards.
    frames(20);
    leave();
    EXPECT_FALSE(view("feed").visible);
    EXPECT_FALSE(view("closebtn").visible);
}

TEST_F(FeedTest, ALateReplyLeavesTheFeedAwayAndTheCloseButtonAlone)
{
    startAsMember();
    tap("m5");
    leave();
    // The button lies outside the feed clip, so another screen may be using it. A reply for a feed
    // that is away must not hide it.
    app().clip("closebtn").show();
    server.reply(11, {{"feed", News}});
    settle();
    EXPECT_FALSE(view("feed").visible);
    EXPECT_TRUE(view("closebtn").visible);
    EXPECT_FALSE(server.downloads.contains("a-back.png"));
}

TEST_F(FeedTest, ALogOutDropsTheNewsEvenWithABoxOpen)
{
    open();
    tapAndSettle(box(1));
    app().call("LOGOUT");
    settle();
    EXPECT_FALSE(view("feed").visible);
    EXPECT_FALSE(view("closebtn").visible);
    EXPECT_EQ(view("feed.boxplace").children, 0);
}

} // namespace
} // namespace tirvo
