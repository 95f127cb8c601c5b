/*
 * Checks earned badges from the raw record text up to the screen. The first tests call the parser
 * and the date text directly; the rest run the whole app against a fake server, whose answer to
 * mode 9 fills the grid and whose files fill the pictures. A test prepares its answers before it
 * opens the screen, then compares the clips with the downloads the server has noted. The shared
 * helpers turn badge numbers into records and clip paths, so tests speak of badge numbers and not
 * of indexes.
 */
#include "core/Language.h"
#include "display/Text.h"
#include "rewards/Badges.h"
#include "support/AppTest.h"

namespace tirvo {
namespace {

QString earning(int number, const QString& date = "2027-01-02", const QString& time = "09:00")
{
    // A record has six fields split by ¦, with the English and Thai wording split by |. The first
    // arg() call fills all the %1 places at once, which lets the later call with two values fill
    // %2 and %3.
    return QString("%1¦Badge %1|แบจ %1¦%2¦%3¦About %1|เรื่อง %1¦1").arg(number).arg(date, time);
}

QString earnings(const QList<int>& numbers)
{
    QStringList records;
    for (const int number : numbers)
        records += earning(number);
    return records.join(u'█');
}

TEST(BadgeRecords, RunsAreCountedAndBadNumbersSkipped)
{
    // Neighbouring records with the same number form a run, and the count is the length of the
    // run. A later run replaces an earlier one: 1, 1, 2, 1 gives badge 1 a count of 1, not 3.
    // Numbers outside 1 to 999 are skipped, as are records with too few fields, without losing the
    // good ones around them.
    const std::pair<QString, std::map<int, int>> cases[] = {
        {"", {}},
        {earnings({1, 1, 1, 2, 5}), {{1, 3}, {2, 1}, {5, 1}}},
        {earnings({1, 1, 2, 1}), {{1, 1}, {2, 1}}},
        {earnings({0, -3, 1000, 2'000'000'000, 999}), {{999, 1}}},
        {"x¦y██7█-1█" + earning(8) + "█9¦Cut short¦2027-01-02¦09:00", {{8, 1}}},
    };
    for (const auto& [text, expected] : cases) {
        std::map<int, int> counts;
        for (const auto& [number, entry] : parseBadges(text))
            counts[number] = entry.c;
        EXPECT_EQ(counts, expected) << qPrintable(text);
    }
}

TEST(BadgeRecords, TheEarnedTextSaysWhatIsKnown)
{
    const Language english{0};
    const Language thai{1};
    const BadgeEntry once{.date = "2027-03-05", .time = "14:20", .c = 1};
    EXPECT_EQ(once.earnedText(english),
              "You earned this badge 1 time\nRecently earned on 05 March 2027 14:20");
    // The Thai text uses the Buddhist year, which is 543 ahead: 2027 becomes 2570.
    EXPECT_EQ(once.earnedText(thai), "คุณได\uf70bรับแบจนี้แล\uf70bว 1 ครั้ง\n"
                                     "ได\uf70bรับล\uf70aาสุดเมื่อ 05 มีนาคม 2570 14:20 น.");
    // Without a date the sentence just stops after its last word, with no made-up date behind it.
    EXPECT_TRUE(BadgeEntry{.c = 2}.earnedText(thai).endsWith("เมื่อ "));
}

class BadgeTest : public AppTest
{
protected:
    // Only badges 1, 2, 5 and 25 have a picture here. A test that needs another one, or a download
    // that hangs, has to arrange that itself.
    void serve(const QString& badgevar)
    {
        server.answer(9, {{"badgevar", badgevar}, {"badgelist", "x"}});
        for (const char* number : {"1", "2", "5", "25"})
            server.serve(QString("Badges/%1.png").arg(number), tinyPng());
    }

    void open(const QString& badgevar)
    {
        serve(badgevar);
        startAsMember();
        // Start-up makes requests of its own; forgetting them leaves only what opening the screen
        // causes.
        server.forgetRequests();
        openMenu(9);
    }

    // Badge numbers start at 1 but the children of boxplace start at 0, so badge 25 is child 24.
    static QString box(int number) { return "badge.boxplace." + QString::number(number - 1); }
};

TEST_F(BadgeTest, EarnedBadgesShowTheirPictureAndTheRestTheirNumber)
{
    open(earnings({25, 1}));

    EXPECT_EQ(view("badge").y, 270);
    // The grid reaches up to the highest badge earned, here 25. With nothing earned it still has
    // 18 places, as the next test shows.
    EXPECT_EQ(view("badge.boxplace").children, 25);
    EXPECT_TRUE(shows("Badge 1"));
    EXPECT_TRUE(shows("002"));
    EXPECT_FALSE(shows("001"));
    EXPECT_EQ(view(box(25) + ".imgover").children, 1);
    EXPECT_FALSE(view(box(1) + ".loadshow").visible);
    EXPECT_EQ(cacheFile("badge"), earnings({25, 1}) + "→x");
}

TEST_F(BadgeTest, TheColumnsAreCentredOnAnyStage)
{
    open("");
    EXPECT_EQ(view("badge.boxplace").children, 18);

    // Columns are 350 wide and centred around 0. A width of 1080 holds three, at -350, 0 and 350;
    // 1400 holds four, starting at -525; 300 is too narrow for one but still gets one. Rows are
    // 300 apart, and the heading starts at the left edge of the first column, half a column before
    // its centre.
    for (const auto& [width, columns, firstX] :
         {std::tuple{1080, 3, -350}, {1400, 4, -525}, {300, 1, 0}}) {
        app().device({{"size", QJsonArray{width, 2160}}});
        settle();
        EXPECT_EQ(view(box(1)).x, firstX);
        EXPECT_EQ(view(box(columns)).x, -firstX);
        EXPECT_EQ(view(box(columns + 1)).y, 300);
        EXPECT_EQ(view("badge.txt").x, firstX - 175);
    }
}

TEST_F(BadgeTest, PicturesComeOneAtATimeAfterTheSlideAndOnlyOnce)
{
    serve(earnings({1, 2, 5}));
    server.holdFile("Badges/2.png");
    startAsMember();
    server.forgetRequests();
    tap("m4");
    // The slide is still running after 50 frames, and no picture may be asked for until it is
    // over.
    frames(50);
    EXPECT_EQ(server.downloads, QStringList());
    settle();
    // Badge 2 is held back, so badge 5 must wait its turn.
    EXPECT_EQ(server.downloads, QStringList({"Badges/1.png", "Badges/2.png"}));

    server.deliver("Badges/2.png", std::nullopt);
    settle();
    EXPECT_EQ(server.downloads.size(), 3) << "a failed picture is skipped at once";
    EXPECT_TRUE(view(box(2) + ".loadshow").visible);
    EXPECT_EQ(view(box(5) + ".imgover").children, 1);

    server.serve("Badges/2.png", tinyPng());
    server.forgetRequests();
    openMenu(3);
    tap("m4");
    // Looked at before settle(), so the picture can only come from what the first visit stored,
    // not from a download after the slide.
    EXPECT_EQ(view(box(5) + ".imgover").children, 1);
    settle();
    EXPECT_EQ(server.downloads, QStringList({"Badges/2.png"})) << "and tried on the next visit";
    EXPECT_EQ(view(box(2) + ".imgover").children, 1);
}

TEST_F(BadgeTest, APictureThatKeepsTheQueueWaitingPastPatienceCountsAsFailed)
{
    serve(earnings({1, 2, 3, 4}));
    for (const char* number : {"3", "4"})
        server.serve(QString("Badges/%1.png").arg(number), tinyPng());
    server.holdFile("Badges/1.png");
    server.holdFile("Badges/2.png");
    startAsMember();
    server.forgetRequests();
    openMenu(9);
    // The patience for one picture ends somewhere between 25 and 35 seconds: after 25 the queue
    // still waits for badge 1, and 10 seconds later it has moved on to badge 2.
    seconds(25);
    EXPECT_EQ(server.downloads, QStringList({"Badges/1.png"}));
    seconds(10);
    EXPECT_EQ(server.downloads, QStringList({"Badges/1.png", "Badges/2.png"}));
    EXPECT_TRUE(view(box(1) + ".loadshow").visible);

    // Badge 1 has already been given up, so its late arrival must only show the picture. If it
    // also moved the queue on, badge 3 would be asked for while badge 2 is still awaited.
    server.deliver("Badges/1.png", tinyPng());
    settle();
    EXPECT_EQ(view(box(1) + ".imgover").children, 1) << "it shows when it comes after all";
    EXPECT_EQ(server.downloads.size(), 2) << "but the queue is not asked twice for the next";
    // Now badge 2 runs out of patience too, and badges 3 and 4 follow at once because their files
    // are ready.
    seconds(35);
    EXPECT_EQ(server.downloads,
              QStringList({"Badges/1.png", "Badges/2.png", "Badges/3.png", "Badges/4.png"}));
    EXPECT_EQ(view(box(4) + ".imgover").children, 1);
    EXPECT_TRUE(view(box(2) + ".loadshow").visible);

    server.forgetRequests();
    openMenu(3);
    openMenu(9);
    EXPECT_EQ(server.downloads, QStringList({"Badges/2.png"})) << "the late one was stored";
}

TEST_F(BadgeTest, ATapDuringTheSlideInCostsNeitherThePicturesNorTheSlide)
{
    serve(earnings({1}));
    startAsMember();
    tap("m4");
    // Twenty frames in, the screen is still moving, so the tap lands in the middle of the slide.
    frames(20);
    tap(box(1));
    settle();

    EXPECT_EQ(view("badge").y, 270);
    EXPECT_EQ(view(box(1) + ".imgover").children, 1);
}

TEST_F(BadgeTest, BadgesAndShelfReloadOnlyPastTheThreshold)
{
    serve("");
    startAsMember();
    // Both screens live on the answer to mode 9. A pull of 324 is still too short and 325 is
    // enough, so the pair of drags pins the threshold from both sides.
    for (const auto& [id, name] : {std::pair{9, "badge"}, {12, "shelf"}}) {
        openMenu(id);
        EXPECT_TRUE(shows("Your Tirvo achievements"));
        server.forgetRequests();
        drag({540, 330}, {540, 330 + 324});
        settle();
        EXPECT_EQ(server.modes(), QList<int>());
        drag({540, 330}, {540, 330 + 325});
        settle();
        EXPECT_EQ(server.modes(), QList<int>{9});
        EXPECT_EQ(view(name).y, 270);
    }
    EXPECT_FALSE(view("badge").visible);
    // The shelf shares the data of the badges and must not store a second copy under its own name.
    EXPECT_EQ(cacheFile("shelf"), std::nullopt);
}

TEST_F(BadgeTest, ALateReplyLeavesTheScreenAway)
{
    startAsMember();
    // No answer is prepared, so the request is still open when the member moves on to another
    // screen.
    tap("m4");
    openMenu(3);
    server.reply(9, {{"badgevar", earnings({1})}});
    settle();
    EXPECT_FALSE(view("badge").visible);
}

TEST_F(BadgeTest, ATapOpensAnEarnedBadgeWhoseLayersFollowTheTilt)
{
    // Layer 4 gets no file on purpose; the end of the test relies on that one download failing.
    for (int layer = 1; layer <= 3; ++layer)
        server.serve(QString("Badges/F/2F_%1.png").arg(layer), tinyPng());
    // Two records of badge 2 make one run: the count is 2, and the date shown is that of the last
    // record.
    open(earning(2) + u'█' + earning(2, "2027-03-05", "14:20"));
    // Badge 1 is not earned here, so tapping it must not open anything.
    tap(box(1));
    EXPECT_FALSE(view("pop").visible);

    tap(box(2));
    // This tilt arrives while the pop-up slides in and must be ignored; otherwise the layers would
    // already be off their place when it comes to rest.
    app().device({{"tilt", QJsonArray{5, 5}}});
    settle();
    EXPECT_EQ(text("pop.inside.maintxt.t.t"), "Badge 2");
    EXPECT_EQ(text("pop.inside.destxt.t.t"), "About 2");
    EXPECT_EQ(text("pop.inside.times.t.t"),
              "You earned this badge 2 times\nRecently earned on 05 March 2027 14:20");
    EXPECT_EQ(view("pop.inside.l3").children, 1);
    EXPECT_EQ(view("pop.inside.l4").children, 0);
    EXPECT_EQ(view("pop.inside.l3").x, 0) << "it was still sliding in";

    app().device({{"tilt", QJsonArray{10.5, 115}}});
    settle();
    for (const auto& [layer, x, y] :
         {std::tuple{"l1", -5, -290}, {"l4", 12, -195}, {"light", -130, -250}}) {
        EXPECT_EQ(view(QString("pop.inside.") + layer).x, x);
        EXPECT_EQ(view(QString("pop.inside.") + layer).y, y);
    }

    tap("pop.inside.closebtn");
    settle();
    server.forgetRequests();
    tap(box(2));
    // Layers 1 to 3 were kept from the first opening, so only the one that failed is asked for
    // again.
    EXPECT_EQ(server.downloads, QStringList{"Badges/F/2F_4.png"});
}

TEST_F(BadgeTest, ALogOutDropsTheBadgesAndWhatThePopUpShowed)
{
    server.serve("Badges/F/1F_1.png", tinyPng());
    open(earnings({1}));
    tap(box(1));
    settle();
    // Taken before the log-out, so that the contents can still be checked on the same clip once
    // the pop-up is gone.
    const Clip popup = app().clip("pop.inside");
    ASSERT_EQ(popup["l1"].childCount(), 1);

    app().call("LOGOUT");
    settle();
    EXPECT_EQ(view("badge.boxplace").children, 0);
    EXPECT_EQ(popup["l1"].childCount(), 0);
    EXPECT_EQ(popup.text("times.t.t").text(), "");
}

} // namespace
} // namespace tirvo
