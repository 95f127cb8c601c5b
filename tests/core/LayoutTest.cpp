/*
 * Starts the app on phones of various sizes, densities and brands and checks where the bars,
 * buttons and card end up, then that the header stays aligned and the theme fades when the system
 * changes. Device keys go in through restart() or device(), and positions are read back from the
 * laid-out views.
 */
#include "support/AppTest.h"

namespace tirvo {
namespace {

using LayoutPass = AppTest;

TEST_F(LayoutPass, EachKindOfPhoneHasItsOwnBars)
{
    const double small = 1 / 1.8;
    const double dense = 401.0 / 463;
    // 1080 is the width and 1660 the height that the card needs at full scale; a smaller screen
    // shrinks it in proportion.
    const double narrow = 480.0 / 1080;
    const double squat = 1300.0 / 1660;
    const struct
    {
        QJsonObject phone;
        double MUL, TOPH, GAPTOP, BARY, menuY;
    } cases[] = {
        {{}, 1, 240, 60, 2210, -60},
        {{{"brand", "Apple"}}, 1, 300, 0, 2160, 0},
        {{{"brand", "Apple"}, {"size", QJsonArray{1080, 1920}}}, 1, 240, 60, 1970, -60},
        {{{"size", QJsonArray{2160, 1080}}}, 1, 240, 100, 1130, -100},
        {{{"size", QJsonArray{720, 1440}}}, small, 240 * small, 60, 1530, -60 * small},
        {{{"dpi", 463}}, dense, 240 * dense, 60, 2160 + 50 / dense, -60 * dense},
        // Too narrow or too squat for the card at the density's scale.
        {{{"size", QJsonArray{480, 854}}, {"dpi", 240}},
         narrow,
         240 * narrow,
         60,
         854 + 50 / narrow,
         -60 * narrow},
        {{{"size", QJsonArray{1080, 1300}}},
         squat,
         240 * squat,
         60,
         1300 + 50 / squat,
         -60 * squat},
    };
    server.answer(0, memberConfig({{"mlist", "3¦6¦8¦9¦11"}}));
    for (const auto& [keys, MUL, TOPH, GAPTOP, BARY, menuY] : cases) {
        restart(keys);
        EXPECT_DOUBLE_EQ(app().field("MUL").toDouble(), MUL);
        EXPECT_DOUBLE_EQ(app().field("TOPH").toDouble(), TOPH);
        EXPECT_DOUBLE_EQ(app().field("GAPTOP").toDouble(), GAPTOP);
        EXPECT_DOUBLE_EQ(view("bar").y, BARY);
        EXPECT_DOUBLE_EQ(view("mainmenu").y, menuY);
        EXPECT_DOUBLE_EQ(view("m2").y, BARY - 125);
        // Five menu entries share the width, so the middle of the second column lies at 1.5 / 5,
        // or 3 / 10.
        EXPECT_DOUBLE_EQ(view("m2").x, app().field("W").toDouble() * 3 / 10);
        const QRectF card = view("card.card.bg").rect;
        EXPECT_GE(card.left(), 0);
        EXPECT_LE(card.right(), app().field("W").toDouble());
    }
}

TEST_F(LayoutPass, TheWordmarkAndTheButtonsShareALineInsideTheBar)
{
    const auto check = [&](const char* when) {
        // Whatever was set moving before the check has to come to rest first, or the positions
        // would be read halfway.
        settle();
        const QRectF button = view("qr").rect;
        EXPECT_NEAR(view("mainmenu.logo").rect.center().y(), button.center().y(), 1) << when;
        EXPECT_GT(button.top(), 5) << when;
        EXPECT_LT(button.bottom(), view("mainmenu.bg").rect.bottom() - 5) << when;
    };
    app().device({{"size", QJsonArray{720, 1440}}});
    startAsMember();
    check("at the start");
    tap("pf");
    settle();
    tap("covermain");
    check("after the side menu");
    app().device({{"size", QJsonArray{1440, 720}}});
    check("in landscape");
}

TEST_F(LayoutPass, TheThemeCrossFadesAfterTheSystem)
{
    const auto page = [&] { return app().shot().pixelColor(5, 1990).name(); };
    startAsMember();
    EXPECT_EQ(page(), "#f7f3f0");
    app().device({{"dark", true}});
    EXPECT_EQ(view("bg.inside").frame, 2);
    frames(3);
    // Three frames in, the colour must lie between the two themes; after thirty in all the fade is
    // complete.
    EXPECT_TRUE(page() != "#f7f3f0" && page() != "#151211");
    frames(27);
    EXPECT_EQ(page(), "#151211");
}

} // namespace
} // namespace tirvo
