#include "Served.h"

namespace tirvo::standin {
namespace {

using Shopping = Served;

// 2 x 18.5 + 215 = 252, which leaves 1520.50 - 252 = 1268.50 in the wallet.
constexpr char TeaAndRice[] = "8850000000010!2!18.5#8850000000027!1!215#";

TEST_F(Shopping, AnOrderIsPaidFromTheWalletAndBecomesABookingWithAReceipt)
{
    EXPECT_EQ(core(6500, TeaAndRice + QString("|1|12|2030-03-06 10:30:00|2"))["ret"], "1");
    restart();
    EXPECT_EQ(cardField(8), "1268.50");
    EXPECT_EQ(core(6)["orderlist"].section(u'█', 0, 0),
              "2030-03-05¦10:00:00¦0¦12¦8¦South Gate branch|สาขาประตูใต้¦2¦252.00¦2¦X");

    // A receipt is asked for by its scrambled number, here branch 12 in four digits and bill 8 in
    // eight. Of the 252.00, 252 / 1.07 = 235.51 is the net amount and 16.49 the tax.
    const QString key = *Scrambler(settings.tables).YEncode("001200000008");
    const auto receipt = table(core(2000, key)["QR"]);
    ASSERT_EQ(receipt.size(), 2);
    EXPECT_EQ(receipt[0].mid(12, 3).join(u' '), "235.51 16.49 252.00");
    EXPECT_EQ(receipt[1].mid(0, 3).join(u' '), "8850000000010 Jasmine green tea 500 ml 2");

    logIn("malee");
    EXPECT_EQ(core(2000, key)["QR"], "-1") << "it is another member's";
}

TEST_F(Shopping, ARefusedOrderChangesNothing)
{
    const Form before = core(6);
    // 8 packs at 215 come to 1720, above the 1520.50 held. Comparing the whole reply of 6 before
    // and after shows that a refusal leaves neither a booking nor a stamp behind.
    for (const char* order : {
             "8850000000027!8!215#|2|||2",                      // more than the wallet holds
             "8850000000027!1!1#|2|||2",                        // a price of its own
             "8850000000027!0!215#|2|||2",                      // no packs
             "8850000000065!1!35#|2|||2",                       // out of stock
             "8850000000027!1!215#|1|99|2030-03-06 10:30:00|1", // no such branch
             "8850000000027!1!215#|1|1||1",                     // no pickup time
             "|2|||2",
         })
        EXPECT_EQ(core(6500, order)["ret"], "-1") << order;
    EXPECT_EQ(core(6), before);
    EXPECT_EQ(cardField(8), "1520.50");
}

TEST_F(Shopping, ListedOrdersOpenUnlessCancelledAndAskForOneReview)
{
    int reviews = 0;
    for (const QStringList& order : table(core(6)["orderlist"])) {
        const QString key =
            *Scrambler(settings.tables).YEncode(order[3] + order[4].rightJustified(8, u'0'));
        const Form reply = core(2000, key);
        // -1 in the third field marks a cancelled order, which gives no receipt; the others must
        // open.
        EXPECT_EQ(reply["QR"] == "-1", order[2] == "-1");
        if (reply["review"] == "1") {
            ++reviews;
            core(2011, {}, {{"bill", reply["bill"]}, {"cid", reply["cid"]}, {"star", "4"}});
            EXPECT_EQ(core(2000, key)["review"], "0");
        }
    }
    EXPECT_EQ(reviews, 1);
}

TEST_F(Shopping, ARedeemCostsPointsAndGivesACouponUpToTheMembersLimit)
{
    EXPECT_EQ(core(8001, "103")["ret"], "-1") << "too dear";
    EXPECT_EQ(core(8001, "104")["ret"], "-1") << "sold out";
    EXPECT_EQ(core(8001, "102")["ret"], "1");
    EXPECT_EQ(core(8001, "102")["ret"], "1");
    // Two redeems took 12480 - 10880 = 1600 points. The third meets the limit of 2 and takes none.
    EXPECT_EQ(core(8001, "102"), (Form{{"ret", "-2"}, {"peruser", "2"}}));

    const Form coupons = core(8);
    EXPECT_EQ(coupons["coupondt"], "10880");
    // The coupon lasts 30 days from 5 March, to the end of 4 April.
    EXPECT_EQ(coupons["couponvar"].section(u'¦', 0, 0), "102|TV4822|2030-04-04 23:59:59|0");
    EXPECT_EQ(table(coupons["couponlist"])[1][5], "2");
}

TEST_F(Shopping, OnlySampleCouponsMoveOnWithTheCalendar)
{
    core(8001, "102");
    // A year later the redeemed coupon keeps its date and has run out, while the sample one ends
    // 21 days after the new current day.
    restart(365);
    const auto coupons = table(core(8)["couponvar"], u'¦', u'|');
    EXPECT_EQ(coupons[0][2], "2030-04-04 23:59:59");
    EXPECT_EQ(coupons[1][2], "2031-03-26 23:59:59");
}

TEST_F(Shopping, StampsAreCollectedUpToTheAwardAndAnOrderEarnsAnother)
{
    QString awards;
    for (int tap = 0; tap < 6; ++tap)
        awards += core(6100)["award"];
    // The fifth tap brings the award and starts the card over. The sixth finds no stamp to take,
    // so the count stays 0.
    EXPECT_EQ(awards, "000010");
    EXPECT_EQ(core(6)["ordervar"], "award¦stamp¦card¦0¦0¦¦¦¦¦¦");

    QString badgeNumbers;
    for (const QStringList& badge : table(core(9)["badgevar"]))
        badgeNumbers += badge[0] + u' ';
    EXPECT_EQ(badgeNumbers, "1 2 2 2 2 5 7 12 ");

    // The order makes one stamp available, and 6100 then takes it, dated by day and month.
    core(6500, TeaAndRice + QString("|2|||2"));
    core(6100);
    EXPECT_EQ(core(6)["ordervar"], "award¦stamp¦card¦1¦0¦05/03¦¦¦¦¦");
}

} // namespace
} // namespace tirvo::standin
