/*
 * Checks the orders screen against a fake server: which rows a reply yields, when the list is
 * fetched again or taken from the cache, and how a tapped row leads to a receipt or a booking's
 * dialog and back. Mode 6 delivers the list and mode 2000 looks up one bill, so counting those
 * requests shows whether the app asked at all. As screen numbers, 6 is the list and 42 the
 * receipt.
 */
#include "ReceiptsTest.h"
#include "app/AppRoot.h"
#include "app/CoreRoom.h"

namespace tirvo {
namespace {

class OrderScreenTest : public ReceiptsTest
{
protected:
    std::optional<QString> billLookedUp()
    {
        // The number is posted in encoded form, so the app's own scrambler turns it back for the
        // comparison.
        return app().root().core().scrambler.YDecode(server.lastPosted(2000)["val"]);
    }
};

TEST_F(OrderScreenTest, ListsBookingsAndOrdersAndServesThemFromTheCache)
{
    openOrders(orders(1));
    EXPECT_EQ(view("order").y, Top);
    // The nine digits of 100000123 are padded to twelve, and the price 1432.50 gains a thousands
    // separator but loses its last zero.
    const std::pair<QString, QString> texts[] = {
        {"0.t1", "Booking ID: 0007"}, {"1.t1", "Order ID: 000100000123"},
        {"1.t2", "2027-02-27 14:30"}, {"1.t3", "Riverside"},
        {"1.t4", "3 items"},          {"1.tprice.t", "฿1,432.5"}};
    for (const auto& [path, expected] : texts)
        EXPECT_EQ(text("order.boxplace." + path), expected);
    EXPECT_EQ(view("order.boxplace.1").y, 345);
    EXPECT_TRUE(shows("Preparing"));
    EXPECT_TRUE(shows("Completed"));

    openMenu(12);
    openMenu(6);
    EXPECT_EQ(server.posted(6).size(), 1);

    openMenu(12);
    // After a minute the stored list is too old to show at once, so the server is asked first.
    // When it stays silent, the old rows come up after all.
    seconds(60);
    server.hold(6);
    openMenu(6);
    EXPECT_FALSE(onStage("order"));
    seconds(5);
    EXPECT_TRUE(shows("Booking ID: 0007"));
    EXPECT_EQ(view("order.boxplace").children, 2);
}

TEST_F(OrderScreenTest, OnlyALongPullReloadsAndAnEmptyListHasNoRows)
{
    openOrders(orders(1));
    server.hold(6);
    // A pull of 162 is just too short and one of 164 just long enough, so the two fence in the
    // threshold.
    drag({540, 1300}, {540, 1462});
    settle();
    EXPECT_EQ(server.posted(6).size(), 1);

    drag({540, 1300}, {540, 1464});
    settle();
    EXPECT_EQ(view("order").y, Top + 200);
    server.reply(6, {{"ordervar", "¦¦¦x"}, {"orderlist", ""}});
    frames(1);
    EXPECT_LT(view("order").y, Top + 200);
    settle();
    EXPECT_EQ(view("order").y, Top);
    EXPECT_EQ(view("order.boxplace").children, 0);
    EXPECT_TRUE(shows("No orders yet"));
    EXPECT_FALSE(app().dialog());
}

TEST_F(OrderScreenTest, ARecordThatIsNotAnOrderMakesNoRowAndNoLookUp)
{
    Form reply = orders(0);
    reply.set("orderlist", "-1");
    openOrders(reply);
    EXPECT_EQ(view("order.boxplace").children, 0);
    EXPECT_TRUE(shows("No orders yet"));
    EXPECT_FALSE(shows("Order ID"));
    // Pressed by position, as there is no row to name; the record of -1 must have left nothing
    // there to look up.
    const QPointF firstRow = view("order.none").rect.center();
    app().press(firstRow);
    app().release(firstRow);
    settle();
    EXPECT_TRUE(server.posted(2000).isEmpty());

    // One good order among records cut short, with a word for a number, and blank.
    const QString good = orders(1)["orderlist"].split(u'█').last();
    const QStringList records{"-1", good.section(u'¦', 0, 8), good,
                              QString(good).replace("¦1432.50¦", "¦free¦"), ""};
    reply.set("orderlist", records.join(u'█'));
    server.answer(6, reply);
    drag({540, 1300}, {540, 1500});
    settle();
    EXPECT_EQ(view("order.boxplace").children, 1);
    EXPECT_FALSE(onStage("order.none"));
    // The good order came third among the records but is row 0, because the bad ones take up no
    // place.
    tap("order.boxplace.0");
    EXPECT_EQ(billLookedUp(), "100000123");
}

TEST_F(OrderScreenTest, TheLastRowCanBeReachedOnASmallPhone)
{
    app().device({{"size", QJsonArray{720, 1440}}});
    openOrders(orders(12));
    for (int flick = 0; flick < 4; ++flick) {
        drag({360, 1100}, {360, 300});
        settle();
    }
    // One booking and twelve orders make row 12 the last.
    const QRectF last = view("order.boxplace.12").rect;
    EXPECT_LT(last.bottom(), view("bar").rect.top());
    // A layout 1080 wide shrinks to two thirds on 720, so a margin of 60 becomes 40 and the right
    // edge is 720 - 40 = 680.
    EXPECT_NEAR(last.left(), 40, 0.01);
    EXPECT_NEAR(last.right(), 680, 0.01);
}

TEST_F(OrderScreenTest, AnOrdersReceiptClosesBackToTheSamePlaceInTheList)
{
    openOrders(orders(9));
    drag({540, 1600}, {540, 1200});
    settle();
    const double place = view("order").y;
    ASSERT_EQ(place, Top - 800);

    // Row 0 is the booking and row 1 order 100000123, so row 3 is 100000125. The double tap leaves
    // a second answer outstanding, which arrives below while the receipt is opening and must not
    // disturb it.
    tap("order.boxplace.3");
    tap("order.boxplace.3");
    EXPECT_EQ(billLookedUp(), "100000125");
    server.reply(2000, {{"QR", sampleReceipt()}});
    frames(24);
    tap("closebtn");
    EXPECT_EQ(nowM(), 42) << "the button is not fully shown yet";
    server.reply(2000, {{"QR", sampleReceipt()}});
    settle();
    EXPECT_EQ(QPointF(view("closebtn").x, view("closebtn").y), QPointF(1000, 270));

    app().events();
    tap("closebtn");
    frames(2);
    tap("closebtn");
    EXPECT_EQ(app().events().haptics, (QList<int>{0, 1})) << "a fading button is unbound";
    settle();
    EXPECT_EQ(nowM(), 6);
    EXPECT_EQ(view("order").y, place);
    EXPECT_FALSE(view("receipt").visible || view("closebtn").visible);
    EXPECT_EQ(server.posted(6).size(), 1);
}

TEST_F(OrderScreenTest, AnOrdersReceiptMayAskForAReviewAndTheMenuClosesItToo)
{
    openOrders(orders(1));
    server.answer(2000, {{"QR", sampleReceipt()}, {"review", "1"}, {"bill", "1"}, {"cid", "2"}});
    tap("order.boxplace.1");
    settle();
    EXPECT_TRUE(shows("How is the service?"));
    tap("pop.closebtn");
    settle();
    openMenu(12);
    // A new size lays the screen out again, which must not bring the closed receipt back.
    app().device({{"size", QJsonArray{1080, 2000}}});
    settle();
    EXPECT_FALSE(view("receipt").visible || view("closebtn").visible);
}

TEST_F(OrderScreenTest, LateRepliesLeaveAnotherScreenAlone)
{
    openOrders(orders(1));
    tap("order.boxplace.1");
    server.hold(6);
    // The reload and the look-up are both unanswered when the member leaves, so their replies
    // arrive on another screen.
    drag({540, 1300}, {540, 1500});
    openMenu(12);
    server.reply(2000, {{"QR", sampleReceipt()}});
    server.reply(6, orders(2));
    settle();
    EXPECT_EQ(nowM(), 12);
    EXPECT_FALSE(onStage("order") || onStage("receipt"));
}

TEST_F(OrderScreenTest, ABookingOffersItsSheetAndCancellingOnlyLooksItUp)
{
    openOrders(orders(1));
    // Drops the request for the list, so the empty log below proves that backing out asked
    // nothing.
    server.forgetRequests();
    tap("order.boxplace.0");
    EXPECT_EQ(dialog().title, "Booking ID : 0007");
    EXPECT_EQ(dialogButtons(), (QStringList{"Cancel Order", "View details", "Close"}));
    choose("Cancel Order");
    choose("Cancel");
    EXPECT_TRUE(server.posts.isEmpty());

    server.answer(2000, {{"QR", "-1"}});
    tap("order.boxplace.0");
    choose("Cancel Order");
    choose("Confirm to cancel order");
    EXPECT_EQ(server.modes(), QList<int>{2000});
    // The row shows just the last four digits, 0007, while the look-up carries the whole number.
    EXPECT_EQ(billLookedUp(), "200000007");
    EXPECT_EQ(dialog().title, "Order Cancelled");
    choose("Close");

    server.answer(2000, {{"QR", sampleReceipt()}});
    tap("order.boxplace.0");
    choose("View details");
    EXPECT_EQ(nowM(), 42);
}

TEST_F(OrderScreenTest, TheHowToButtonOpensItsPopup)
{
    openOrders(orders(0));
    tap("order.howto");
    settle();
    EXPECT_TRUE(shows("How to collect stamps"));
    tap("pop.closebtn");
    EXPECT_FALSE(popon());
    EXPECT_EQ(app().events().haptics, (QList<int>{0, 1, 0, 1}));
}

TEST_F(OrderScreenTest, ALogOutLeavesNothingOfTheMember)
{
    openOrders(orders(1));
    // Fills the receipt as well, so that both lists have rows to lose.
    scanReceipt(sampleReceipt());
    app().root().core().server.beginVisit();
    EXPECT_EQ(view("order.boxplace").children + view("receipt.listplace").children, 0);
    EXPECT_EQ(text("order.stampover.st1.t"), "");
    EXPECT_FALSE(shows("000100000123"));
}

} // namespace
} // namespace tirvo
