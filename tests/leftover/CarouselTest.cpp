/*
 * Drives the card carousel with strokes and taps, and steps a dashboard box through its frames.
 * Most tests set the start page in dashsecard, build the pages with INI, swipe, and then read the
 * page back from the strip's position, the dots and dashsecard itself. Behind the last card there
 * is one more page, the slot for adding a card.
 */
#include "HostTest.h"
#include "leftover/DashBox.h"
#include "leftover/DashBoxMain.h"

namespace tirvo {
namespace {

class CarouselTest : public HostTest
{
protected:
    CarouselTest()
    {
        host.moveTo(540, 300);
        host.add(carousel.view());
    }

    // Each card takes six fields, and the same sign parts fields and cards, so the list is flat:
    // cards(2) is twelve fields in a row. Card 1 has the user "user1" and the number "0812 345
    // 671".
    static QString cards(int count)
    {
        QStringList records;
        for (int i = 0; i < count; ++i)
            records += QString("Card %1¯user%1¯1¯0812 345 67%1¯Mali¯12/30").arg(i);
        return records.join(u'¯');
    }

    void swipe(double distance)
    {
        drag({540, 500}, {540 + distance, 500});
        settle();
    }

    // A press and release on one spot, which the carousel has to tell from a swipe by the distance
    // alone.
    void tapCard() { swipe(0); }

    void expectPage(int page)
    {
        // The strip moves left by 1019 for each page, so page 2 lies at -2038.
        EXPECT_EQ(view("host.cardplace").x, -1019 * page);
        for (int dot = 0; dot < view("host.dotplace").children; ++dot)
            EXPECT_EQ(view(QString("host.dotplace.%1").arg(dot)).frame, dot == page ? 2 : 1);
    }

    // Declared before the carousel, which is built with it and writes the page reached back into
    // it.
    int dashsecard = 0;
    DashBoxMain carousel{core().screenKit, core().faceId, dashsecard};
};

TEST_F(CarouselTest, AnEmptyListOffersOnlyTheScanner)
{
    // A start page beyond the end falls back to the last one, here page 0.
    dashsecard = 3;
    carousel.INI(1, "");
    EXPECT_EQ(view("host.cardplace").children, 1);
    EXPECT_TRUE(view("host.addinfo").visible);
    expectPage(0);
    swipe(-400);
    expectPage(0);

    tapCard();
    EXPECT_NO_THROW(app().scan(std::nullopt));
}

TEST_F(CarouselTest, OpensOnTheLastPageAndIgnoresLeftOverFields)
{
    dashsecard = 1;
    carousel.INI(2, cards(2));
    EXPECT_EQ(view("host.cardplace").children, 0);

    // Fourteen fields make two whole cards; the two left over make none, and the add slot is the
    // third child.
    carousel.INI(1, cards(2) + "¯odd¯fields");
    EXPECT_EQ(view("host.cardplace").children, 3);
    EXPECT_EQ(view("host.dotplace").x, -26.5);
    EXPECT_EQ(text("host.txt2"), "Card 1");
    EXPECT_TRUE(shows("0812 345 671"));
    EXPECT_FALSE(view("host.addinfo").visible);
    expectPage(1);
}

TEST_F(CarouselTest, ASwipeKeepsBetweenTheFirstCardAndTheAddSlot)
{
    const struct
    {
        int from, distance, to;
    } cases[] = {{0, -31, 1}, {0, 500, 0},  {1, 50, 1},  {1, 100, 0},
                 {7, 40, 7},  {7, -400, 8}, {8, -400, 8}};
    // Eight cards fill pages 0 to 7, and the add slot is page 8. A stroke of 31 to the left
    // already turns the page, while 50 to the right does not and 100 does.
    for (const auto& [from, distance, to] : cases) {
        SCOPED_TRACE(testing::Message() << "from " << from << " by " << distance);
        dashsecard = from;
        carousel.INI(1, cards(8));
        swipe(distance);
        expectPage(to);
        EXPECT_EQ(dashsecard, to);
        EXPECT_EQ(view("host.addinfo").visible, to == 8);
    }
}

TEST_F(CarouselTest, ATapOpensACardAndAnotherOrASwipeClosesIt)
{
    carousel.INI(1, cards(2));
    // The distance 0 is a second tap. The swipe comes last because it can also turn to card 1,
    // where a further tap would land.
    for (const double closingSwipe : {0, -200}) {
        tapCard();
        EXPECT_EQ(view("host.cardplace.0").frame, 30);
        EXPECT_TRUE(shows("Main card"));
        swipe(closingSwipe);
        EXPECT_EQ(view("host.cardplace.0").frame, 1);
        EXPECT_FALSE(view("host.cardplace.0.cover").visible);
    }
}

TEST_F(CarouselTest, ACardsButtonsActWhereverTheyAreReleased)
{
    carousel.INI(1, cards(2));
    tapCard();
    tap("host.cardplace.0.b4");
    EXPECT_FALSE(app().dialog()) << "the main card has no fourth button";

    swipe(-200);
    tapCard();
    tap("host.cardplace.1.b4");
    EXPECT_EQ(dialog().title, "Coming soon");
    choose("Close");

    drag(view("host.cardplace.1.b1").rect.center(), {900, 1500});
    EXPECT_EQ(dialog().title, "Remove linked card");
    // The linked card's user, the second field of its record, travels in the command that waits on
    // the dialog.
    EXPECT_EQ(core().dialogs.DIALOG_FUNC, "1→CARDDEL→user1¦");
}

TEST_F(CarouselTest, TheDashboardBoxStopsOnEachFrame)
{
    const DashBox box(stage());
    host.add(box.view());
    // The seven stops form a ring: the last play leads from 7 back to 1.
    for (const int next : {2, 3, 4, 5, 6, 7, 1}) {
        box.view().play();
        frames(10);
        EXPECT_EQ(box.view().frame(), next);
    }
    box.view()["l"].setAlpha(0.3);
    box.CloseAllLight();
    EXPECT_EQ(box.view()["l"].alpha(), 0);
}

} // namespace
} // namespace tirvo
