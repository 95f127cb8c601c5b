/*
 * Follows the app from launch to its first screen: logo, permissions, the handshake in mode 0, and
 * then the member's card or the welcome buttons. The tests vary what may go wrong on the way, such
 * as no network, no reply, a late reply or a refusal, and check whether the stored configuration
 * steps in. `INI` tells whether the start has got through, and `OFFLINE` whether it had to do
 * without the server.
 */
#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "app/Launch.h"
#include "support/AppTest.h"

namespace tirvo {
namespace {

class Start : public AppTest
{
protected:
    const CoreRoom& core() { return app().root().core(); }
};

TEST_F(Start, HandsOverAtTheFirstPollAfterTheLogo)
{
    server.answer(0, memberConfig());
    app().device({{"brand", "Apple"}, {"language", "th-TH"}});
    app().start();
    // The logo runs for 120 frames and the fade for 60. Both limits are checked one frame early
    // and then exactly.
    frames(119);
    EXPECT_EQ(app().field("INI"), 0);
    frames(1);
    EXPECT_EQ(app().field("INI"), 1);

    frames(59);
    EXPECT_EQ(server.modes(), QList{0}) << "one handshake, and no screen before the fade ends";
    frames(1);
    EXPECT_FALSE(view("firstscreen").visible);
    // Mode 3 is the card's own request, which must not go out before the first screen has faded.
    EXPECT_EQ(server.modes(), (QList{0, 3}));
    // The whole form is compared, so an extra field would fail as well. The Thai language setting
    // is sent as 1.
    EXPECT_EQ(server.posted(0).first(),
              (Form{{"mode", "0"}, {"uid", core().device.UID}, {"lang", "1"}, {"VER", "1.4"}}));
}

TEST_F(Start, TheLaunchPlaysTheLogoUntilTheAppTakesItOver)
{
    server.answer(0, memberConfig());
    server.answer(3, memberCard());
    app().device({{"dark", true}});
    const auto settings = std::get<Settings>(Settings::read(environment));
    const Launch launch(settings, phone().services, app().stage());
    // A pixel of the background is kept to compare after the handover, when a change of colour
    // would be seen as a flash.
    const QColor ground = app().shot().pixelColor(5, 5);

    int reached = 1;
    while (!launch.app()) {
        // The frame is read before each step, because the launch's own mark is gone once the app
        // exists. The app's logo must go on from there and not start over.
        reached = view("mark").frame;
        app().frames(1);
    }
    EXPECT_GE(view("firstscreen.logo.inside.inside").frame, reached);
    // One child means that the launch has removed its own drawing.
    EXPECT_EQ(app().stage().content().childCount(), 1);
    EXPECT_EQ(app().shot().pixelColor(5, 5), ground);

    seconds(5);
    EXPECT_EQ(qrOnStage(), "M0812345678");
}

TEST_F(Start, AsksForPermissionsWithoutWaitingForTheAnswer)
{
    phone().permissions.withheld = {"android.permission.CAMERA"};
    startAsMember();
    EXPECT_EQ(phone().permissions.requests.size(), 1);
    // The permission is still withheld, so this check must not start a second handshake.
    app().call("CheckPass");
    EXPECT_EQ(server.posted(0).size(), 1);

    phone().permissions.withheld.clear();
    // Two checks follow the grant, but only one handshake may come of them.
    app().call("CheckPass");
    app().call("CheckPass");
    EXPECT_EQ(server.posted(0).size(), 2) << "a grant starts the handshake once more";
}

TEST_F(Start, APhoneWithoutRuntimePermissionsStillAsksTheServer)
{
    phone().permissions.available = false;
    startAsMember();
    EXPECT_TRUE(phone().permissions.requests.isEmpty());
    EXPECT_EQ(server.posted(0).size(), 1);
    EXPECT_EQ(qrOnStage(), "M0812345678");
}

TEST_F(Start, StoresTheMenuAndProfileButNoDigestOrSeparator)
{
    // The message contains both separators of the stored file. They become spaces there, since
    // otherwise the file would split in the wrong places when read back. The digest must not
    // appear in the file at all.
    startAsMember({{"mlist", "3¦12"}, {"md5pwd", "secret"}, {"displaymsg", "a¦b→c"}});
    EXPECT_EQ(cacheFile("config"),
              "3¦12→0812345678¦1234567890121¦-¦Mali¦a b c¦mali@mail.test¦mali¦¦-¦Mali¦Jaidee¦0¦"
              "1993-07-23¦12 Sample Road¦Songkhla¦Hat Yai¦Kho Hong¦90110¦");
    EXPECT_EQ(core().shop.MAXSELL, 30);
}

TEST_F(Start, ComesBackFromTheStoredConfigurationWithNoNetworkOrNoReply)
{
    startAsMember({{"mlist", "3¦12"}});
    // Earlier requests are forgotten, so an empty list of posts speaks for the offline start
    // alone.
    server.forgetRequests();
    restart({{"online", false}});
    EXPECT_TRUE(shows("Shelf") && shows("Mali Jaidee") && onStage("nonet"));
    EXPECT_TRUE(server.posts.isEmpty());

    // A reply without a configuration counts as none, and the stored one is used again.
    server.answer(0, {{"ret", "busy"}});
    restart();
    seconds(1);
    EXPECT_EQ(app().field("OFFLINE"), 1);
    EXPECT_TRUE(shows("Shelf") && shows("Mali Jaidee") && onStage("nonet"));
    // The stored file has no shipping rules, so they are at their zeros after such a start.
    EXPECT_EQ(core().shop.CONFIGSHIP, "0|0|0");
}

TEST_F(Start, AfterAnOfflineStartEveryPostStillSaysWhoAsks)
{
    startAsMember();
    // No handshake takes place in this start, so who is asking must be known without one.
    restart({{"online", false}});
    app().device({{"online", true}});
    server.forgetRequests();
    for (const int screen : {6, 8, 9, 12, 7, 999, 11})
        openMenu(screen);
    app().call("PROFILEINI");
    app().call("DELPROFILETO");
    settle();

    const QList<Form> posts = server.posted("App_Core.php");
    // Without this check the loop would also pass on an empty list.
    ASSERT_GE(posts.size(), 8);
    for (const Form& post : posts) {
        EXPECT_EQ(post["uid"], phone().system.about.id) << qPrintable(post["mode"]);
        EXPECT_EQ(post["lang"], "0") << qPrintable(post["mode"]);
    }
}

TEST_F(Start, SaysSoWhenThereIsNothingToFallBackOnAndTriesAgainWhenTheNetworkIsBack)
{
    app().device({{"online", false}});
    startAsMember();
    EXPECT_EQ(dialog().title, "No internet connection");
    EXPECT_EQ(app().field("INI"), 0);
    EXPECT_TRUE(server.posts.isEmpty());

    // No tap is needed here: the app notices the network, closes the alert and starts by itself.
    app().device({{"online", true}});
    seconds(4);
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(qrOnStage(), "M0812345678");
}

TEST_F(Start, AServerThatNeverAnswersAFirstStartIsAskedAgainOnATap)
{
    app().start();
    // The phone is online but no reply comes. The first screen stays, and the server is not asked
    // again until the alert is closed.
    seconds(8);
    EXPECT_EQ(dialog().title, "No internet connection");
    EXPECT_EQ(app().field("INI"), 0);
    EXPECT_TRUE(view("firstscreen").visible);
    EXPECT_FALSE(onStage("nonet") || onStage("card"));
    EXPECT_EQ(server.modes(), QList{0});

    choose("Close");
    seconds(6);
    EXPECT_EQ(dialog().title, "No internet connection") << "still no answer";
    EXPECT_EQ(server.modes(), (QList{0, 0}));

    server.answer(0, memberConfig());
    choose("Close");
    seconds(4);
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(qrOnStage(), "M0812345678");
}

TEST_F(Start, ALateReplyClosesTheAlertAndHandsOver)
{
    app().start();
    seconds(8);
    // The reply belongs to the request that the app had given up on. It still counts, without a
    // tap or a second handshake.
    server.reply(0, memberConfig());
    seconds(3);
    EXPECT_FALSE(app().dialog());
    EXPECT_TRUE(onStage("m1") && shows("Mali Jaidee"));
    EXPECT_EQ(app().field("OFFLINE"), 0);
}

TEST_F(Start, ALateRefusalStillLeadsToTheWelcomeButtons)
{
    app().start();
    seconds(8);
    // A menu list of -1 is how the server refuses, and it must not be taken for a missing reply.
    server.reply(0, {{"mlist", "-1"}});
    seconds(4);
    EXPECT_FALSE(app().dialog());
    EXPECT_TRUE(shows("Log in"));
    EXPECT_FALSE(onStage("card") || onStage("qr"));
}

TEST_F(Start, TheSecondConfigurationBringsTheShopRules)
{
    startAsStranger();
    // A stranger's start is followed by a member's configuration; an `lu` of x|5 gives a MAXSELL
    // of 50.
    server.answer(0, memberConfig({{"ship", "1|0|1"}, {"lu", "x|5"}}));
    app().call("RECONFIG");
    settle();
    EXPECT_EQ(core().shop.CONFIGSHIP, "1|0|1");
    EXPECT_EQ(core().shop.MAXSELL, 50);
    EXPECT_FALSE(view("firstscreen").visible);
}

TEST_F(Start, DropsOnlyTheOwnPicturesThatTheServerHasReplaced)
{
    Storage& storage = phone().privateStorage;
    const qint64 now = phone().clock.now().toSecsSinceEpoch();
    storage.write("QV/CachesImg/Profile/pf.img", tinyPng());
    storage.write("QV/CachesImg/Profile/pb.img", tinyPng());
    // The server sends the time of its latest picture. A stored file of the same second is kept;
    // one that is a second older is deleted.
    startAsMember({{"pf", QString::number(now)}, {"pb", QString::number(now + 1)}});
    EXPECT_TRUE(storage.read("QV/CachesImg/Profile/pf.img"));
    EXPECT_FALSE(storage.read("QV/CachesImg/Profile/pb.img"));
}

TEST_F(Start, TheWelcomeAnimationIsDownloadedOnceAndFollowsTheTheme)
{
    server.serve("Feed/VID.gif", tinyPng());
    startAsStranger();
    EXPECT_DOUBLE_EQ(view("firstscreen.vid.0").alpha, 0.15);
    // The theme changes while the animation is on stage, and its opacity has to follow without a
    // restart.
    app().device({{"dark", true}});
    EXPECT_EQ(view("firstscreen.vid.0").alpha, 1);

    // The second start shows the animation from storage, so the download count stays at 1.
    restart();
    EXPECT_EQ(view("firstscreen.vid.0").rect.height(), 2160);
    EXPECT_EQ(server.downloads.count("Feed/VID.gif"), 1);
}

} // namespace
} // namespace tirvo
