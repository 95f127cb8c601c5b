/*
 * Checks that two requests waiting at the same time, an order (6500) and a coupon redemption
 * (8001), each keep their own patience and their own answer. A test sends the first, lets its wait
 * run out, sends the second, and then has the server answer the first while the second's progress
 * dialog is up. The late answer must be announced, after which the second wait shows again and
 * ends in its own time.
 */
#include "shop/BuyingTest.h"

namespace tirvo {
namespace {

const QString Pay = "ship.downsum.pay.b";

/// A member on a slow network, with an order and a redemption waiting at once.
class OverlappingWaitsTest : public BuyingTest
{
protected:
    void SetUp() override
    {
        server.answer(8, {{"coupondt", "500¦x"},
                          {"couponvar", ""},
                          {"couponlist", "11¦100¦0¦Iced coffee|กาแฟเย็น¦100¦50"}});
        startAsMember();
        buy(Tea, 2);
    }

    void sendOrder()
    {
        use("iconbasket");
        use("cart.downsum.pay.b");
        use("ship.d2.btn");
        use("ship.p2.btn");
        tap(Pay);
    }

    void redeem()
    {
        // The checkout, where it is open, is dragged shut first.
        drag({100, 1000}, {600, 1000});
        settle();
        // The one coupon record that SetUp gives as the answer for 8 is the row 0 pressed here.
        openMenu(8);
        tap("coupon.boxplace.0.btn");
        choose("Confirm");
    }

    DialogRequest::Kind shown() { return dialog().kind; }
};

constexpr auto Progress = DialogRequest::Kind::Progress;
constexpr char NoReply[] = "No reply from the server";

TEST_F(OverlappingWaitsTest, AnOrdersLateAcceptanceLeavesTheRedemptionWaiting)
{
    sendOrder();
    seconds(31);
    EXPECT_EQ(dialog().title, NoReply);
    choose("Close");

    redeem();
    EXPECT_EQ(shown(), Progress);
    seconds(5);
    server.reply(6500, {{"ret", "1"}});
    settle();
    EXPECT_EQ(dialog().title, "Order sent!");
    choose("OK");
    EXPECT_EQ(shown(), Progress);

    // Half a minute after its own press, and not before, the redemption gives up.
    seconds(22);
    // The named waits since the press make 5 + 22 = 27 seconds here and 29 after the next step;
    // the settling between them takes the rest of the half minute.
    EXPECT_EQ(shown(), Progress);
    seconds(2);
    EXPECT_EQ(dialog().title, NoReply);
    EXPECT_EQ(server.posted(8001).size(), 1);

    // Giving up ends only the dialog: an answer that comes after it is still matched to its
    // request and announced.
    server.reply(8001, {{"ret", "1"}});
    settle();
    EXPECT_EQ(dialog().title, "Success!");
}

TEST_F(OverlappingWaitsTest, ALateRedemptionLeavesTheOrderWaiting)
{
    redeem();
    seconds(31);
    EXPECT_EQ(dialog().title, NoReply);
    choose("Close");

    sendOrder();
    EXPECT_EQ(shown(), Progress);
    seconds(5);
    server.reply(8001, {{"ret", "1"}});
    settle();
    EXPECT_EQ(dialog().title, "Success!");
    choose("OK");
    EXPECT_EQ(shown(), Progress);

    seconds(22);
    EXPECT_EQ(shown(), Progress);
    seconds(2);
    EXPECT_EQ(dialog().title, NoReply);
    choose("Close");
    // One post in all, so neither the returning progress dialog nor the lapse of its wait sent the
    // order again.
    EXPECT_EQ(server.posted(6500).size(), 1);

    server.reply(6500, {{"ret", "1"}});
    settle();
    EXPECT_EQ(dialog().title, "Order sent!");
    EXPECT_EQ(packsInCart(), 0);
}

} // namespace
} // namespace tirvo
