/*
 * Checks the settings screen: its rows, the three pages that slide in over them, the member's
 * details and links, and the theme switch. Tests set the language, size or darkness of the phone
 * first, then call start, which logs the member in, opens the screen through the side menu and
 * clears the recorded events. Positions are compared exactly once a movement has settled, while
 * some tests step single frames to act in the middle of one.
 */
#include "core/Formats.h"
#include "support/AppTest.h"

namespace tirvo {
namespace {

// Rest is the y of the open screen in portrait. Parked is the x at which a page waits beside it; a
// page that is shown has x 0.
constexpr double Rest = 270;
constexpr double Parked = 1020;

TEST(ShortBirthday, TurnsTheDateRound)
{
    // The first ten characters decide: "1985-03-09" becomes 09/03/85 and a time after the date is
    // dropped. Without a full date, as in "1985-03" or "-", the result is empty.
    const std::pair<QString, QString> cases[] = {{"1985-03-09", "09/03/85"},
                                                 {"2001-12-31 00:00:00", "31/12/01"},
                                                 {"", ""},
                                                 {"-", ""},
                                                 {"1985-03", ""}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(shortBirthday(stored), shown);
}

class SettingScreenTest : public AppTest
{
protected:
    void openSettings()
    {
        // The settings are reached through the side menu, which has to finish opening before its
        // button is tapped.
        tap("pf");
        settle();
        tap("mainmenu.menuitem.settings");
        settle();
    }

    void start(const Form& overrides = {})
    {
        startAsMember(overrides);
        openSettings();
        // Drops the haptics of the way here, since reading the events empties them.
        app().events();
    }

    void tapAndSettle(const QString& path)
    {
        tap("setting." + path);
        settle();
    }

    // The order is personal, social, theme. The sub-page test relies on it when it picks the
    // expected entry by index.
    QList<double> pages()
    {
        return {view("setting.personal").x, view("setting.social").x, view("setting.theme").x};
    }

    /// How light the page beside the rows is, from 0 to 255.
    int pageLightness() { return app().shot().pixelColor(10, 1000).lightness(); }
};

TEST_F(SettingScreenTest, EachSubPageSlidesInAndBackAndOpeningParksThem)
{
    start();
    EXPECT_EQ(view("setting").y, Rest);
    EXPECT_TRUE(shows("Version: 1.4"));
    const QList<double> allParked(3, Parked);

    const std::pair<QString, QString> rows[] = {
        {"b1", "personal"}, {"b2", "social"}, {"b7", "theme"}};
    // The index follows the rows, so exactly one page may be in. For b2 the expected positions are
    // 1020, 0, 1020.
    for (int index = 0; const auto& [row, page] : rows) {
        QList<double> expected = allParked;
        expected[index++] = 0;
        tapAndSettle(row);
        EXPECT_EQ(pages(), expected);
        // The page shields the rows under it.
        tapAndSettle("b3");
        // b3 is the row that can raise the log out dialog, so a tap that got through the page
        // would show here.
        EXPECT_FALSE(app().dialog());
        tapAndSettle(page + ".backbtn");
        EXPECT_EQ(pages(), allParked);
    }

    // Leaves with a page still open, to see that the next opening parks it.
    tapAndSettle("b1");
    openMenu(3);
    EXPECT_FALSE(view("setting").visible);
    openSettings();
    EXPECT_EQ(pages(), allParked);
}

TEST_F(SettingScreenTest, ShowsTheMembersDetailsAndLinks)
{
    app().device({{"language", "th-TH"}});
    // "Not linked" in fnln counts as no link: the button stays on frame 1 and its text is empty. A
    // linked account shows frame 2 and its name.
    start({{"lineuid", "U123"}, {"linedisplay", "Mali J."}, {"fnln", "Not linked"}});
    QStringList details;
    for (int number = 1; number <= 11; ++number)
        details += text(QString("setting.personal.t%1").arg(number));
    EXPECT_EQ(details,
              (QStringList{"Mali Jaidee", "หญิง", "23/07/93", "mali@mail.test", "0812345678",
                           "1234567890121", "12 Sample Road", "", "", "", ""}));
    EXPECT_EQ(view("setting.social.b1").frame, 1);
    EXPECT_EQ(text("setting.social.t1"), "");
    EXPECT_EQ(view("setting.social.b2").frame, 2);
    EXPECT_EQ(text("setting.social.t2"), "Mali J.");
}

TEST_F(SettingScreenTest, TheNextMemberInheritsNoLinkAndADashIsNone)
{
    start({{"fbid", "42"}, {"fnln", "Mali"}});
    EXPECT_EQ(view("setting.social.b1").frame, 2);
    app().call("LOGOUT");
    EXPECT_EQ(text("setting.personal.t6"), "");

    // The next member's configuration is set before RECONFIG asks for it. It has "-" for the link
    // and an empty g, and both must replace what the first member left.
    server.answer(0, memberConfig({{"fbid", "-"}, {"g", ""}}));
    app().call("RECONFIG");
    seconds(3);
    openSettings();
    EXPECT_EQ(view("setting.social.b1").frame, 1);
    EXPECT_EQ(text("setting.personal.t2"), "");
}

TEST_F(SettingScreenTest, RowsTickAndActAsTheyShould)
{
    start();
    // Each row lists its alpha while pressed and the haptics of one tap. b6 acts without either.
    const std::tuple<QString, double, QList<int>> rows[] = {
        {"b4", 0.1, {0, 1}}, {"b5", 0.1, {0, 1}}, {"b6", 0, {}}};
    for (const auto& [name, alpha, ticks] : rows) {
        const QString row = "setting." + name;
        app().press(view(row).rect.center());
        EXPECT_DOUBLE_EQ(view(row).alpha, alpha);
        app().release(view(row).rect.center());
        EXPECT_EQ(view(row).alpha, 0);
        // Reading empties the list, so each row is compared with its own ticks only.
        EXPECT_EQ(app().events().haptics, ticks);
    }
    EXPECT_EQ(phone().system.notificationSettingsOpened, 1);
    EXPECT_EQ(app().field("THEME"), 1);

    // A failed biometric check stops before the dialog. A passed one only leads to the question,
    // and request 2003 goes out after the confirmation.
    app().device({{"biometric", "fail"}});
    tapAndSettle("b3");
    EXPECT_FALSE(app().dialog());
    app().device({{"biometric", "pass"}});
    tapAndSettle("b3");
    EXPECT_TRUE(server.posted(2003).isEmpty());
    choose("Confirm to Log out");
    EXPECT_EQ(server.posted(2003).size(), 1);
}

TEST_F(SettingScreenTest, ADragFromARowScrollsAndDoesNotRunIt)
{
    start();
    const QPointF row = view("setting.b1").rect.center();
    // 31 is a drag: the screen follows from 270 to 301, springs back, and the row does not run.
    // The same stroke of 30 still counts as a tap.
    drag(row, row + QPointF(0, 31));
    EXPECT_EQ(view("setting").y, Rest + 31);
    settle();
    EXPECT_EQ(view("setting").y, Rest);
    EXPECT_EQ(view("setting.personal").x, Parked);

    drag(row, row + QPointF(0, 30));
    settle();
    EXPECT_EQ(view("setting.personal").x, 0);
}

TEST_F(SettingScreenTest, OnALowStageItScrollsToItsEndAndBackAtAnyScale)
{
    app().device({{"size", QJsonArray{720, 1440}}});
    start();
    app().device({{"size", QJsonArray{1440, 720}}});
    settle();
    // The resting place is measured, since Rest holds only for the portrait stage.
    const double rest = view("setting").y;

    // More strokes than the way needs, so that the scroll is stopped by its end and not by the
    // last stroke.
    for (int times = 0; times < 3; ++times) {
        drag({100, 550}, {100, 200});
        settle();
    }
    const QRectF version = view("setting.ver").rect;
    EXPECT_LT(version.bottom(), view("bar").rect.top());
    // 360 is half the height of the 720 stage. The version line has to end up in the lower half,
    // above the bar, or the screen has scrolled too far.
    EXPECT_GT(version.top(), 360);

    for (int times = 0; times < 3; ++times) {
        drag({100, 200}, {100, 550});
        settle();
    }
    EXPECT_EQ(view("setting").y, rest);
}

TEST_F(SettingScreenTest, APressNeverLeavesItStuckInMidSlide)
{
    startAsMember();
    app().call("SETTINGINI");
    // The tap lands while the screen slides in, and it must still reach its resting place. Below,
    // a tap one frame into leaving must not keep the screen there.
    frames(20);
    tapAndSettle("b4");
    EXPECT_EQ(view("setting").y, Rest);

    tap("m5");
    frames(1);
    tapAndSettle("b1");
    EXPECT_FALSE(view("setting").visible);
}

TEST_F(SettingScreenTest, TheSwitchFollowsThePhoneUntilItIsUsedAndThenCrossFades)
{
    app().device({{"dark", true}});
    start();
    EXPECT_EQ(view("setting.sw.btn").x, -41);
    const int dark = pageLightness();

    app().device({{"dark", false}});
    settle();
    EXPECT_EQ(view("setting.sw.btn").x, -119);
    EXPECT_EQ(view("setting.sw.activebg").alpha, 0);
    const int light = pageLightness();
    // The two tones have to lie far apart, or the margins of 20 in the middle of the fade would
    // prove nothing.
    ASSERT_GT(light - dark, 200);

    app().press(view("setting.sw.btnarea").rect.center());
    EXPECT_EQ(app().field("THEME"), 2);
    // The press alone has already changed the theme. Releasing far from the switch does not undo
    // it.
    app().release({0, 0});
    // After 4 frames the page must lie between both tones, and after 30 in all it must have
    // reached the dark one.
    frames(4);
    EXPECT_GT(pageLightness(), dark + 20);
    EXPECT_LT(pageLightness(), light - 20);
    frames(26);
    EXPECT_EQ(pageLightness(), dark);
    EXPECT_EQ(view("setting.sw.activebg").alpha, 1);
    EXPECT_EQ(view("setting.inside").frame, 2);

    tapAndSettle("sw.btnarea");
    // Once the switch has been used, a change of the phone no longer moves it.
    app().device({{"dark", true}});
    settle();
    EXPECT_EQ(pageLightness(), light);
    EXPECT_EQ(view("setting.sw.btn").x, -119);

    restart({{"dark", true}});
    // The choice of light does not outlast a restart: on a dark phone THEME is back at 2, the
    // value it had when dark was chosen.
    EXPECT_EQ(app().field("THEME"), 2);
}

} // namespace
} // namespace tirvo
