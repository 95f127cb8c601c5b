/*
 * Checks the shop's rules on prices, stock, orders and pick-up times by plain calls on values,
 * with no app or server; even the current time is passed in. Prices go into cart lines, the cart
 * is summed and written out as an order, and a claim ties an order to the packs it carries until
 * they are taken out or released. Several tests run a table of cases and name the failing one in
 * their message.
 */
#include "core/Language.h"
#include "shop/Cart.h"
#include "shop/OrderValue.h"
#include "shop/PickupSlots.h"
#include "shop/Price.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

// The level is an index into mprice: 0 gives 95 and 1 gives 90, while 3 and -1 lie outside and
// fall back to the base of 100. A member price of zero, or one not below the base, is ignored. A
// promotion wins even at 97 against a member's 95. Its dpriceonly names whole branch numbers, so
// 2,12 admits branch 12 but not 1, and 03 matches 3.
TEST(Price, IsThePromotionThenTheMemberPriceThenTheBasePrice)
{
    const struct
    {
        QString dprice, dpriceonly, mprice, branch;
        int level;
        double expected;
    } cases[] = {
        {"", "", "95|90|85", "1", 1, 90},    {"0", "", "95|90|85", "1", 0, 95},
        {"", "", "95|90|85", "1", 3, 100},   {"", "", "95|90|85", "1", -1, 100},
        {"", "", "0|100|120", "1", 0, 100},  {"", "", "0|100|120", "1", 1, 100},
        {"", "", "0|100|120", "1", 2, 100},  {"97", "", "95", "1", 0, 97},
        {"80", "2,12", "95", "12", 0, 80},   {"80", "2,12", "95", "1", 0, 95},
        {"80", "[12]; 03|", "", "3", 0, 80}, {"80", "2,12", "", "", 0, 100},
        {"-5", "", "", "1", 0, 100},         {"soon", "", "x", "1", 0, 100},
    };
    for (const auto& c : cases) {
        const PackRecord pack{
            .bprice = "100", .dprice = c.dprice, .dpriceonly = c.dpriceonly, .mprice = c.mprice};
        EXPECT_EQ(Price::of(pack, c.branch, c.level).priceis, c.expected) << "case " << &c - cases;
    }
}

TEST(Price, SaysWhatIsSavedAndWhy)
{
    const auto promotion = [](const QString& bprice) {
        return Price::of({.bprice = bprice, .dprice = "5", .dpricetodate = "2027-03-09 18:30:00"},
                         "1", 0);
    };
    // U+0336 strikes through the character beside it; shown as ~ it can be read, once before and
    // once after each character. Going from 6 to 5 saves a sixth, 16.67%. A base price below the
    // promotion, or none at all, gives no text.
    EXPECT_EQ(promotion("6").pricefrom().replace(u'\u0336', u'~'), "~฿~~6~~.~~0~~0~ (-16.67%)");
    EXPECT_EQ(promotion("6").pricetodate({0}), "Today til  09/03/2027  18:30:00");
    EXPECT_EQ(promotion("6").pricetodate({1}), "วันนี้ถึง 09/03/2027  18:30:00");
    EXPECT_EQ(promotion("4").pricefrom(), "");
    EXPECT_EQ(promotion("").pricefrom(), "");
    // 167 of 4000 is 4.175%, which has no exact binary form, so plain printing to two places could
    // give 4.17.
    EXPECT_TRUE(savingText(4000, 3833).endsWith("(-4.18%)")) << "4.175 rounds up";
}

TEST(BranchStock, CountsWholePacks)
{
    // In binary 0.3 / 0.1 falls just short of 3, so simply cutting it off would give 2. A zero or
    // missing unit gives 0, and so do two negatives, although their quotient is 10. The last
    // quotient, 1e23, is capped at a billion, which an int can hold.
    const std::tuple<QString, QString, int> cases[] = {
        {"20", "6", 3}, {"5", "6", 0}, {"0.3", "0.1", 3}, {"20", "0", 0},
        {"20", "", 0},  {"", "1", 0},  {"-20", "-2", 0},  {"1e14", "1e-9", 1'000'000'000}};
    for (const auto& [stock, unit, packs] : cases)
        EXPECT_EQ(BranchRecord{.stock = stock}.packsOf(unit), packs)
            << qPrintable(stock + '/' + unit);
}

TEST(Cart, HoldsABarcodeOnceAtItsNewestPrice)
{
    Cart cart;
    cart.add({.bar = "A", .q = 2, .p = 40, .fp = 40});
    cart.add({.bar = "B", .q = 1, .p = 1'200'000, .fp = 1'200'000});
    cart.add({.bar = "A", .q = 1, .p = 35.5, .fp = 41});

    // Adding A again makes one line of 3 packs, puts it behind B and reprices all three: 3 × 35.5
    // + 1,200,000 = 1,200,106.5, held as whole satang. The full total takes the newer 41 in the
    // same way.
    EXPECT_EQ(cart.CARTamount(), 4);
    EXPECT_EQ(cart.total(), 120'010'650);
    EXPECT_EQ(cart.fullTotal(), 120'012'300);
    // The large price is written out in digits, where default number formatting would give an
    // exponent. Home delivery leaves the branch and time empty but keeps their separators.
    EXPECT_EQ(OrderValue(cart, {Delivery::Pickup, "12", "2019-05-05 10:30:00", Payment::Cash}),
              "B!1!1200000#A!3!35.5#|1|12|2019-05-05 10:30:00|1");
    EXPECT_EQ(OrderValue(cart, {Delivery::Home, "", "", Payment::Wallet}),
              "B!1!1200000#A!3!35.5#|2|||2");
}

TEST(Cart, SumsItsLinesBeforeItRoundsToTheSatang)
{
    using Lines = QList<std::pair<double, int>>;
    // Three lines of 0.333 make 0.999, hence 100 satang; rounding each line first would give 99.
    // Two of 0.005 make 1 satang, not 2.
    const std::pair<Lines, Satang> cases[] = {{{{0.333, 1}, {0.333, 1}, {0.333, 1}}, 100},
                                              {{{0.005, 1}, {0.005, 1}}, 1},
                                              {{{0.333, 3}}, 100},
                                              {{{35.5, 2}, {120, 1}}, 19100}};
    for (const auto& [lines, total] : cases) {
        Cart cart;
        for (const auto& [price, packs] : lines)
            cart.add({.bar = QString::number(cart.CARTList().size()),
                      .q = packs,
                      .p = price,
                      .fp = price * 2});
        EXPECT_EQ(cart.total(), total) << lines.size();
        EXPECT_EQ(cart.fullTotal(), 2 * total) << lines.size();
    }
}

TEST(Cart, PacksLeaveOnceWhicheverOrderThatCarriedThemIsAcceptedFirst)
{
    // Order 1 carries 2 A; 1 more A goes in; order 2 carries all 3.
    for (const bool earlierFirst : {true, false}) {
        Cart cart;
        cart.add({.bar = "A", .q = 2});
        cart.claim(1);
        cart.add({.bar = "A", .q = 1});
        cart.claim(2);
        cart.add({.bar = "B", .q = 1});

        // Taking out order 1 first removes 2 of the 3 packs and leaves order 2 one to claim.
        // Taking out order 2 first removes all 3. B went in after both claims, so neither order
        // may touch it.
        cart.takeOut(earlierFirst ? 1 : 2);
        EXPECT_EQ(cart.quantityOf("A"), earlierFirst ? 1 : 0) << earlierFirst;
        // The later order keeps what it carried beyond the earlier one; the earlier keeps nothing.
        EXPECT_EQ(cart.claims(earlierFirst ? 2 : 1), earlierFirst) << earlierFirst;
        if (earlierFirst)
            cart.takeOut(2);
        else
            EXPECT_FALSE(cart.release(1)) << "its packs went with the other";
        EXPECT_EQ(cart.quantityOf("A"), 0) << earlierFirst;
        EXPECT_EQ(cart.quantityOf("B"), 1) << earlierFirst;
    }

    // Packs that the member took out went by their hand, not with another order.
    Cart cart;
    cart.add({.bar = "A", .q = 2});
    cart.claim(1);
    cart.step("A", -2);
    // Neither here nor above is anything left to claim, but release() tells the two apart: it
    // gives false only where another order took the packs.
    EXPECT_FALSE(cart.claims(1));
    EXPECT_TRUE(cart.release(1));
}

TEST(PickupSlots, LeaveHalfAnHourToGetReady)
{
    const QDate today(2027, 3, 1);
    // Slots run half-hourly from 8:00 to 20:00, 25 in all. From 14:10 the half hour ends at 14:40,
    // so 15:00 comes first and 11 remain. Milliseconds do not count, but a whole second does. At
    // 23:45 the half hour passes midnight and must not wrap round to an early slot of the same
    // day.
    const std::tuple<int, QTime, int, QTime> cases[] = {
        {0, {7, 30, 0, 999}, 25, {8, 0}}, {0, {7, 30, 1}, 24, {8, 30}}, {0, {14, 10}, 11, {15, 0}},
        {0, {19, 30}, 1, {20, 0}},        {0, {19, 30, 1}, 0, {}},      {0, {23, 45}, 0, {}},
        {1, {23, 45}, 25, {8, 0}},        {-1, {0, 1}, 0, {}}};
    for (const auto& [daysAhead, time, count, first] : cases) {
        const QList<QTime> offered = pickupSlots(today.addDays(daysAhead), {today, time});
        EXPECT_EQ(offered.size(), count) << qPrintable(time.toString());
        // On an empty list value(0) gives a null QTime, which equals the {} in the table.
        EXPECT_TRUE(offered.value(0) == first) << qPrintable(time.toString());
    }

    EXPECT_EQ(pickupTimeText(today, {10, 30}, today), "10:30 Today|10:30 น. วันนี้");
    EXPECT_EQ(pickupTimeText({2027, 3, 5}, {8, 0}, today),
              "08:00 05 March 2027|08:00 น. 05 มีนาคม 2027");
}

} // namespace
} // namespace tirvo
