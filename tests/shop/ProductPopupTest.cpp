/*
 * Checks the popup of a scanned product: its prices and amounts, the choosers for pack size and
 * branch, and the way into the cart. Both choosers open inside the same popup and put their rows
 * under one shared path, so a test must open the right one before it names a row. The colour
 * checks read pixels from a screenshot, with the corner of the text's box as the ground.
 */
#include "BuyingTest.h"
#include "core/Formats.h"

namespace tirvo {
namespace {

using ProductPopupTest = BuyingTest;

const QString Rows = "pop.inside.boxplace";

// Adds up the differences of the three channels, from 0 for equal colours to 765 for black and
// white. From #333333 to #6b625f it is 56 + 47 + 44 = 147.
int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

/// The strongest ink in the first and in the last quarter of what is drawn in the box.
QStringList inkAtEnds(const QImage& shot, const QRect& box)
{
    // This corner must be free of ink, because all other pixels are measured against it.
    const QColor ground = shot.pixelColor(box.topLeft());
    const auto inked = [&](int x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (distance(shot.pixelColor(x, y), ground) > 0)
                return true;
        }
        return false;
    };
    // Cuts the blank margins, so that the quarters belong to the drawn text and not to the box. In
    // a blank box both edges meet on the right and the ground colour is returned twice.
    int left = box.left();
    int right = box.right();
    while (left < right && !inked(left))
        ++left;
    while (right > left && !inked(right))
        --right;
    // Smoothed edges mix ink with ground, so the pixel furthest from the ground comes closest to
    // the real ink.
    const auto strongest = [&](int from, int to) {
        QColor ink = ground;
        for (int x = from; x <= to; ++x) {
            for (int y = box.top(); y <= box.bottom(); ++y) {
                if (distance(shot.pixelColor(x, y), ground) > distance(ink, ground))
                    ink = shot.pixelColor(x, y);
            }
        }
        return ink.name();
    };
    const int quarter = (right - left) / 4;
    return {strongest(left, left + quarter), strongest(right - quarter, right)};
}

TEST_F(ProductPopupTest, PricesAnAmountAndPutsItIntoTheCartOnce)
{
    server.serve("a.png", tinyPng());
    startAsMember();
    scan(Tea);
    EXPECT_EQ(text("pop.inside.price"), "35.50");
    // U+0336 strikes through the character before it and is removed to compare plain text. The
    // saving is 4.50 of 40.00, which is 11.25%.
    EXPECT_EQ(text("pop.inside.pricefrom").remove(u'\u0336'), "฿40.00 (-11.25%)");
    EXPECT_EQ(text("pop.inside.pricetodate"), "Member discount");
    EXPECT_EQ(text("pop.inside.btxt.t"), "Branch: Riverside  [20]");
    EXPECT_FALSE(view("pop.inside.b1").visible);

    // The amount goes from 1 up to 3 and back to 2, and 2 times 35.50 is 71.00.
    for (const char* button : {"b2", "b2", "b1"})
        tap(QString("pop.inside.") + button);
    EXPECT_EQ(text("pop.inside.nptxt"), "71.00");

    tap("pop.inside.b3");
    // The second press comes before the popup has gone and must not add two more; the basket below
    // shows 2, not 4.
    tap("pop.inside.b3");
    frames(6);
    EXPECT_TRUE(onStage("overimg.imgplace.0"));
    settle();
    EXPECT_FALSE(onStage("overimg.imgplace"));
    EXPECT_EQ(text("iconbasket.t"), "2");
    EXPECT_EQ(QPointF(view("iconbasket").x, view("iconbasket").y), QPointF(930, 1860));
}

TEST_F(ProductPopupTest, OffersNoMoreThanTheLimitAndTheStockLeave)
{
    startAsMember({{"lu", "5|10"}});
    scan(Milk, 9);
    EXPECT_EQ(text("pop.inside.ntxt"), "3");
    EXPECT_FALSE(view("pop.inside.b2").visible);
    use("pop.inside.closebtn");

    buy(Tea, 4);
    scan(Tea, 3);
    // Riverside has 20, so the stock is not the bound here: with four in the cart, a limit of five
    // leaves one.
    EXPECT_EQ(text("pop.inside.ntxt"), "1");
    EXPECT_FALSE(view("pop.inside.b1").visible);

    // The market has fewer than the cart already holds.
    use("pop.inside.b5");
    use(Rows + ".0.bg2");
    EXPECT_EQ(text("pop.inside.ntxt"), "0");
    EXPECT_EQ(text("pop.inside.nptxt"), "0.00");
    EXPECT_DOUBLE_EQ(view("pop.inside.b3").alpha, 0.6);
    use("pop.inside.b3");
    EXPECT_EQ(packsInCart(), 4);
}

TEST_F(ProductPopupTest, ChangesThePackSize)
{
    startAsMember();
    scan(Tea, 4);
    use("pop.inside.b4");
    EXPECT_EQ(column(Rows, "t.t1"), QStringList({"Bottle (1)", "Pack (6)", "Case (12)"}));
    EXPECT_EQ(column(Rows, "price"), QStringList({"35.50", "200.00", "380.00"}));
    EXPECT_TRUE(view(Rows + ".0.bg2.l").visible);
    EXPECT_FALSE(view(Rows + ".1.bg2.l").visible);

    const QPointF row = view(Rows + ".1").rect.center();
    // A movement of 30 is a drag and not a tap, so no size is chosen and the list springs back.
    drag(row, row + QPointF(0, 30));
    settle();
    EXPECT_EQ(view(Rows).y, -470);
    use("pop.inside.closebtn");
    EXPECT_EQ(text("pop.inside.ntxt"), "4");

    use("pop.inside.b4");
    use(Rows + ".1.darea");
    EXPECT_EQ(text("pop.inside.unitpack"), "Pack (6)");
    // A new size starts again at 1, although three in stock would have allowed more.
    EXPECT_EQ(text("pop.inside.ntxt"), "1");
    EXPECT_EQ(text("pop.inside.btxt.t"), "Branch: Riverside  [3]");
}

TEST_F(ProductPopupTest, ChangesTheBranchForGood)
{
    startAsMember();
    scan(TeaPack, 2);
    use("pop.inside.b5");
    EXPECT_EQ(column(Rows, "t.inside.tname"), QStringList({"Market", "Riverside", "South Gate"}));
    // The nearest branch comes first, and a distance beyond 100 is cut to 100+.
    EXPECT_EQ(column(Rows, "t.inside.km"), QStringList({"0.45", "3.23", "100+"}));
    EXPECT_TRUE(view(Rows + ".1.bg2.l").visible);

    // The gap between two rows drags the list too.
    const QPointF gap(540, view(Rows + ".1").rect.top() - 6);
    app().press(gap);
    app().move(gap + QPointF(0, 50));
    frames(1);
    // The list follows the finger from its resting place: -470 + 50 = -420.
    EXPECT_EQ(view(Rows).y, -420);
    app().release(gap + QPointF(0, 50));
    settle();

    use(Rows + ".0.btn");
    EXPECT_EQ(app().events().urls,
              QStringList("https://maps.tirvo.example/maps?hl=th&output=classic&f=d&"
                          "daddr=7.004,100.47"));

    use(Rows + ".2.st");
    EXPECT_EQ(text("pop.inside.price"), "150.00");
    // Unlike a new pack size, a new branch keeps the amount.
    EXPECT_EQ(text("pop.inside.ntxt"), "2");

    use("pop.inside.closebtn");
    // Another product opens at the branch just chosen, so the choice outlives the popup.
    scan(Rice);
    EXPECT_EQ(text("pop.inside.btxt.t"), "Branch: South Gate  [100]");
}

TEST_F(ProductPopupTest, AChooserKeepsItsWayBackThroughHastyTaps)
{
    startAsMember();
    scan(Tea);
    tap("pop.inside.b5");
    frames(50);
    tap(Rows + ".2.bg2");
    tap("pop.inside.closebtn");
    settle();

    // After the two hasty taps a row can still be chosen and still leads back to the product.
    use(Rows + ".0.bg2");
    EXPECT_TRUE(shows("Branch: Market  [2]"));
}

TEST_F(ProductPopupTest, ALogOutDuringASwitchLeavesNoPopUpBehind)
{
    server.serve("a.png", tinyPng());
    startAsMember();
    scan(Tea);
    use("pop.inside.b4");
    // The chooser is on its way back to the product when the member leaves.
    tap(Rows + ".1.darea");
    frames(10);
    app().call("LOGOUT");
    settle();

    EXPECT_FALSE(onStage("pop"));
    EXPECT_FALSE(shows("Tea"));
    // The picture's file is named after the MD5 of its full address.
    const QString picture = "QV/CachesImg/Product/" + md5("https://shop.test/a.png") + ".img";
    EXPECT_FALSE(phone().privateStorage.read(picture)) << "the product's picture, stored again";
}

TEST_F(ProductPopupTest, ALongChooserScrollsToItsLastRow)
{
    startAsMember();
    QStringList branches;
    for (int id = 1; id <= 12; ++id)
        branches += QString("%1¦%1¦0¦Branch %1¦1¦B¦5").arg(id);
    server.answer(2001, {{"QRtype", "BAR"}, {"QR", "A¦¦Tea"}, {"QRB", branches.join(u'█') + "█"}});
    tap("qr");
    app().scan("code");
    settle();
    use("pop.inside.b5");
    ASSERT_EQ(view(Rows).children, 12);

    drag({400, 1300}, {400, 500});
    settle();
    // The lower edge of the list comes to rest at 180: a list 1500 high would stop at -470 - 1500
    // + 650 = -1320.
    EXPECT_EQ(view(Rows).y, -470 - view(Rows).rect.height() + 650);
    use(Rows + ".11.bg2");
    // The branches list 5 of B and nothing of A, so the stock shown is 0. Branch 1 was sent first
    // but stands last.
    EXPECT_TRUE(shows("Branch: Branch 1  [0]"));
}

TEST_F(ProductPopupTest, TheStruckPriceStaysQuietAndOnlyTheSavingStandsOut)
{
    startAsMember();
    scan(Tea);
    use("pop.inside.b4");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        app().device({{"dark", dark}});
        settle();
        const QStringList quietThenSaving =
            dark ? QStringList{"#b3aaa6", "#cccccc"} : QStringList{"#6b625f", "#333333"};
        // A member price and a promotion.
        for (const char* row : {".0", ".2"}) {
            const QRect box = view(Rows + row + ".pricefrom").rect.toRect();
            EXPECT_EQ(inkAtEnds(app().shot(), box), quietThenSaving) << row;
        }
    }
    use("pop.inside.closebtn");
    // The loop ended in dark mode, so the dark pair of colours applies here.
    EXPECT_EQ(inkAtEnds(app().shot(), view("pop.inside.pricefrom").rect.toRect()),
              QStringList({"#b3aaa6", "#cccccc"}));
}

} // namespace
} // namespace tirvo
