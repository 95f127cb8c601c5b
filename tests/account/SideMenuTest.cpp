/*
 * Checks the side menu that pf opens: what it shows, what closes it, and where the top bar stands
 * before and afterwards. Opening moves the bar down to 400 and takes pf, qr and the logo off the
 * stage; closing reverses this. openSideMenu waits until the menu has settled, and tests that
 * leave out a settle do so to act during a fade.
 */
#include "PictureFixture.h"

namespace tirvo {
namespace {

class SideMenuTest : public PictureFixture
{
protected:
    // Either part counts, so a menu whose shade is left behind still passes for open.
    bool isOpen() { return view("menuitem").visible || view("covermain").visible; }
};

TEST_F(SideMenuTest, OpensWithTheMembersNameAndPutsTheBarBackOnClosing)
{
    startAsMember();
    openSideMenu();
    EXPECT_EQ(text("menuitem.info.txt1"), "Mali");
    EXPECT_EQ(view("mainmenu").y, 400);
    EXPECT_EQ(view("covermain").alpha, 0.5);
    EXPECT_EQ(view("menuitem.settings").x, -500);
    EXPECT_FALSE(onStage("pf") || onStage("qr") || onStage("mainmenu.logo"));
    EXPECT_FALSE(view("menuitem.viewprofile").visible);

    tap("covermain");
    settle();
    EXPECT_EQ(view("mainmenu").y, -60);
    EXPECT_TRUE(onStage("pf") && onStage("qr") && onStage("mainmenu.logo"));
}

TEST_F(SideMenuTest, ClosingPutsTheBarWhereTheLayoutRestsIt)
{
    struct Case
    {
        const char* name;
        QJsonObject device;
        double restingY;
    };
    const Case cases[] = {
        {"portrait", {{"size", QJsonArray{1080, 2160}}}, -60},
        {"tall Apple", {{"size", QJsonArray{1080, 2340}}, {"brand", "Apple"}}, 0},
    };
    startAsMember();
    // The bar's resting place depends on the device, so it is checked before opening and again
    // after closing. A fixed value would fail one of the cases: -60 on the first, 0 on the second.
    for (const Case& c : cases) {
        restart(c.device);
        settle();
        EXPECT_EQ(view("mainmenu").y, c.restingY) << c.name;
        openSideMenu();
        tap("covermain");
        settle();
        EXPECT_EQ(view("mainmenu").y, c.restingY) << c.name;
    }

    // The pass that turns the phone places the bar and closes the open menu. (The menu can't be
    // opened in landscape over the card, which turns into its code.)
    restart();
    openSideMenu();
    app().device({{"size", QJsonArray{2160, 1080}}});
    settle();
    EXPECT_EQ(view("mainmenu").y, -100);
}

TEST_F(SideMenuTest, ClosesByTheShadeTheBarTheNameAndALayoutPass)
{
    startAsMember();
    // The tap beside the menu, the bar and the member's name each close it, and the menu is opened
    // afresh for each.
    for (const char* path : {"covermain", "mainmenu.bg", "menuitem.info"}) {
        openSideMenu();
        tap(path);
        settle();
        EXPECT_FALSE(isOpen()) << path;
    }

    openSideMenu();
    // Begins on the shade and ends on the bar. Each would close the menu if tapped, but a touch
    // that starts on one and ends on the other must not.
    drag({540, 1500}, {540, 30});
    settle();
    EXPECT_TRUE(isOpen()) << "pressed on the shade, released on the bar";

    app().device({{"size", QJsonArray{1080, 2000}}});
    settle();
    EXPECT_FALSE(isOpen());
}

TEST_F(SideMenuTest, LeadsToTheSettingsAndTakesNoSecondTapWhileItFades)
{
    startAsMember();
    openSideMenu();
    tap("menuitem.settings");
    // Both extra taps fall in the fade begun by the first. A tap on the picture that got through
    // would leave its sheet open.
    tap("menuitem.settings");
    tap("menuitem.pf");
    settle();
    EXPECT_EQ(app().field("nowM"), 10);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(app().dialog());
}

TEST_F(SideMenuTest, LeavesTheMapForTheCard)
{
    startAsMember();
    openMenu(999);
    openSideMenu();
    // The map is left as soon as the menu opens, so nowM is 3 while the menu is still up.
    EXPECT_EQ(app().field("nowM"), 3);
    EXPECT_TRUE(isOpen());
}

TEST_F(SideMenuTest, OffersANamelessMemberOnlyThePicture)
{
    startAsMember(
        {{"usern", ""}, {"fbid", ""}, {"lineuid", ""}, {"displayname", ""}, {"phone", ""}});
    openSideMenu();
    EXPECT_FALSE(view("menuitem.info").visible || view("menuitem.settings").visible);

    const QPointF picture = view("menuitem.pf").rect.center();
    app().press(picture);
    // The picture shows no highlight when pressed here, yet its release still opens the sheet.
    EXPECT_EQ(view("menuitem.pf.cover").alpha, 0);
    app().release(picture);
    EXPECT_EQ(dialog().title, "Your profile picture");
}

TEST_F(SideMenuTest, ALogOutClosesItAndLeavesTheBarsAway)
{
    startAsMember();
    openSideMenu();
    app().call("LOGOUT");
    settle();
    EXPECT_FALSE(isOpen());
    // Any other closing brings the bar, pf and qr back. After a log out they must stay away.
    EXPECT_FALSE(onStage("mainmenu.bg") || onStage("pf") || onStage("qr"));
}

} // namespace
} // namespace tirvo
