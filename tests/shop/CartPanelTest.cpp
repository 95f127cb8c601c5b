/*
 * Drives the cart panel by touch: products are scanned and bought, the basket icon opens their
 * list, and rows are stepped, removed, scrolled and closed. A row stepped down to 0 stays in the
 * list until a later action, such as a drag or the pay button, clears it. The row numbers in the
 * paths therefore depend on what was done before.
 */
#include "BuyingTest.h"

namespace tirvo {
namespace {

const QString Rows = "cart.boxplace";

class CartPanelTest : public BuyingTest
{
protected:
    /// From the top: 2 of milk, 1 of rice, 2 of tea.
    void openCart()
    {
        startAsMember();
        buy(Tea, 2);
        buy(Rice);
        buy(Milk, 2);
        use("iconbasket");
    }

    /// A drag of the list, as opposed to a tap in it.
    void commit() { drag({500, 1500}, {500, 1560}); }
};

TEST_F(CartPanelTest, ListsTheNewestLineFirstAndStepsUpToItsStock)
{
    openCart();
    EXPECT_FALSE(onStage("iconbasket"));
    EXPECT_EQ(column(Rows, "t.t"), QStringList({"Milk", "Rice", "Tea"}));
    EXPECT_TRUE(server.downloads.contains("TImg/Productt/B.png"));
    EXPECT_TRUE(shows("Branch Riverside"));
    EXPECT_TRUE(shows("Total 5 items"));
    // Milk at 0.20, rice at 120 and tea at 2 × 35.5 make 191.20. At its base price tea is 80 and
    // the sum 200.20, so 9 is saved, which rounds to 4.5%.
    EXPECT_EQ(text("cart.downsum.t"), "191.20");
    EXPECT_EQ(text("cart.downsum.pricefrom").remove(u'\u0336'), "฿200.20 (-4.5%)");

    // The first tap only opens the row's stepper, and the second goes from 2 to 3. A stock of 20
    // holds 3 whole packs of 6, so the third tap changes nothing. Reading events() before it drops
    // the haptics of the earlier taps.
    use(Rows + ".0.num.b");
    tap(Rows + ".0.num.b");
    app().events();
    tap(Rows + ".0.num.b");
    EXPECT_TRUE(app().events().haptics.isEmpty());
    EXPECT_EQ(text(Rows + ".0.num.t.txt"), "3");
    EXPECT_EQ(view(Rows + ".0.num.m2").alpha, 0.5);
    EXPECT_EQ(text("cart.downsum.t"), "191.30");
}

TEST_F(CartPanelTest, RowsKeepToTheirLinesWhileARemovedOneShrinks)
{
    openCart();
    use(Rows + ".1.num.b");
    tap(Rows + ".1.num.b1");
    EXPECT_EQ(column(Rows, "num.t.txt"), QStringList({"2", "0", "2"}));
    EXPECT_EQ(packsInCart(), 4);

    // This drag sets off the removal. Six frames later the shrinking row still holds its number,
    // so tea is still row 2.
    commit();
    frames(6);
    tap(Rows + ".2.darea");
    settle();
    EXPECT_EQ(text("pop.inside.prodname"), "Tea");
    EXPECT_EQ(column(Rows, "t.t"), QStringList({"Milk", "Tea"}));

    // The line brings its own pack sizes, although milk was scanned last.
    use("pop.inside.b4");
    EXPECT_EQ(view("pop.inside.boxplace").children, 3);
    use("pop.inside.closebtn");
    // Buying from the pop-up of a line of 2 makes it 4 and moves it to the top, with its picture
    // hidden until the movement ends.
    tap("pop.inside.b3");
    EXPECT_EQ(view(Rows + ".0.imgplace").alpha, 0);
    settle();
    EXPECT_EQ(view(Rows + ".0.imgplace").alpha, 1);
    EXPECT_EQ(column(Rows, "t.t"), QStringList({"Tea", "Milk"}));
    EXPECT_EQ(column(Rows, "num.t.txt"), QStringList({"4", "2"}));
}

TEST_F(CartPanelTest, AnEmptiedCartLeadsNowhereAndLeavesNoIcon)
{
    startAsMember();
    buy(Rice);
    use("iconbasket");
    EXPECT_EQ(text("cart.downsum.txt"), "Total 1 item");
    EXPECT_EQ(text("cart.downsum.pricefrom"), "");

    use(Rows + ".0.num.b");
    // The quantity is 1, so the second tap checks that it stops at 0.
    tap(Rows + ".0.num.b1");
    tap(Rows + ".0.num.b1");
    use("cart.downsum.pay");
    EXPECT_TRUE(shows("Your cart is empty"));
    EXPECT_EQ(view(Rows).children, 0);
    EXPECT_FALSE(onStage("ship"));

    drag({100, 1000}, {600, 1000});
    settle();
    EXPECT_FALSE(onStage("cart"));
    EXPECT_FALSE(onStage("iconbasket"));
}

TEST_F(CartPanelTest, ClosesOnlyWhenDraggedPastAQuarter)
{
    openCart();
    // A drag of 0 is a mere press, and at 216 the panel still springs back; 217, below, closes it.
    for (const int distance : {0, 216}) {
        drag({20, 1000}, {20.0 + distance, 1000});
        settle();
        EXPECT_EQ(view("cart").x, 54);
        EXPECT_DOUBLE_EQ(view("cartcoverall").alpha, 0.8);
    }
    drag({20, 1000}, {237, 1000});
    settle();
    EXPECT_FALSE(onStage("cartcoverall"));
    EXPECT_TRUE(onStage("iconbasket"));
}

TEST_F(CartPanelTest, ALongListScrollsToItsEndAndReopensAtItsTop)
{
    startAsMember();
    // The digit joins the barcode, giving 0B to 6B, so there are seven lines and not one of 7
    // packs.
    for (int i = 0; i < 7; ++i)
        buy(QString::number(i) + Rice);
    use("iconbasket");
    drag({400, 1700}, {400, 500});
    settle();
    EXPECT_LE(view(Rows + ".6.num").rect.bottom(), view("cart.downsum.bg").rect.top());

    // The way from the last press to this one is no drag of the list.
    drag({100, 600}, {600, 600});
    settle();
    app().press(view("iconbasket").rect.center());
    app().release({900, 1500});
    settle();
    EXPECT_EQ(view(Rows).y, 430);
}

TEST_F(CartPanelTest, LogOutLeavesNothingOfIt)
{
    openCart();
    app().call("LOGOUT");
    settle();
    EXPECT_EQ(packsInCart(), 0);
    EXPECT_EQ(view(Rows).children, 0);
    // The icon is checked too, since closing a cart that holds packs brings it back.
    for (const char* path : {"cart", "cartcoverall", "iconbasket", "overimg.imgplace"})
        EXPECT_FALSE(view(path).visible) << path;
}

} // namespace
} // namespace tirvo
