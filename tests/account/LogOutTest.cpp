#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "core/Formats.h"
#include "core/Waits.h"
#include "support/AppTest.h"

#include <QDir>

namespace tirvo {
namespace {

class LogOutTest : public AppTest
{
protected:
    void logOut()
    {
        app().call("LOGOUT");
        net();
    }

    void logInAsSomeoneElse()
    {
        server.answer(1001, {{"ret", "1"}});
        server.answer(0, memberConfig({{"usern", "niran"}, {"mlist", "3¦9"}}));
        server.answer(
            3, {{"cardinfo", "0899999999¦-¦-¦Niran¦Suk¦0¦7¦-¦0¦2027-12-31¦0¦0"}, {"cardvar", "-"}});
        tap("firstscreen.btnlist.b1");
        settle();
        app().type("account.usertxt", "niran");
        app().type("account.pwdtxt", "secret");
        tap("account.b1");
        seconds(3);
    }

    bool anythingStored() { return QDir(environment.value("TIRVO_HOME")).exists("QV"); }
};

TEST_F(LogOutTest, EmptiesThePhoneAndTheStageAndWelcomesTheNextMember)
{
    startAsMember({{"update", "1"}});
    ASSERT_TRUE(anythingStored());
    logOut();
    EXPECT_FALSE(anythingStored());
    // Nothing that the member's requests left on the form goes out with anyone else's.
    EXPECT_EQ(server.lastPosted(2003),
              (Form{{"mode", "2003"}, {"uid", phone().system.about.id}, {"lang", "0"}}));
    settle();
    EXPECT_EQ(app().texts(), QStringList());
    EXPECT_FALSE(view("coverall").visible);
    EXPECT_EQ(app().root().core().member.MONEY, 0);

    server.reply(2003, {{"ret", "1"}});
    seconds(4);
    logInAsSomeoneElse();
    EXPECT_TRUE(shows("Niran"));
    EXPECT_FALSE(shows("Mali"));
    EXPECT_TRUE(onStage("m2"));
    EXPECT_FALSE(onStage("m3"));
    seconds(30);
    EXPECT_FALSE(app().dialog());
}

TEST_F(LogOutTest, NothingAskedForEarlierComesBack)
{
    server.hold(3);
    startAsMember();
    Waits waits(app().root().core().dialogs);
    waits.DIALOG_LOADING();
    logOut();
    EXPECT_FALSE(app().dialog());

    server.forgetRequests();
    server.reply(3, memberCard());
    server.reply("APP_Reg.php", {{"haspf", "1"}});
    seconds(10);
    EXPECT_FALSE(anythingStored());
    EXPECT_TRUE(server.posts.isEmpty());
    EXPECT_EQ(app().texts(), QStringList());
}

TEST_F(LogOutTest, WithoutAReplyItEndsOnTheWelcomeButtonsAndALateOneChangesNothing)
{
    startAsMember();
    logOut();
    seconds(29);
    EXPECT_FALSE(view("firstscreen").visible);
    seconds(5);
    EXPECT_EQ(dialog().title, "No reply from the server");
    EXPECT_EQ(server.posted(2003).size(), 1);
    choose("Close");

    logInAsSomeoneElse();
    server.reply(2003, {{"ret", "1"}});
    settle();
    EXPECT_FALSE(view("firstscreen").visible);
    EXPECT_TRUE(onStage("card"));
}

TEST_F(LogOutTest, ALateReplyClosesTheNoReplyAlert)
{
    startAsMember();
    logOut();
    seconds(31);
    EXPECT_EQ(dialog().title, "No reply from the server");

    server.reply(2003, {{"ret", "1"}});
    settle();
    EXPECT_FALSE(app().dialog());
    EXPECT_TRUE(onStage("firstscreen.btnlist"));
}

TEST_F(LogOutTest, ALostLogOutIsSettledBeforeTheNextStartTrustsTheServer)
{
    // The server takes the phone for its last member until it hears of the log-out.
    bool loggedOut = false;
    startAsMember();
    server.answerWith(0, [&](const Form&) {
        return loggedOut ? Form{{"pdpa", "1"}, {"mlist", "-1"}} : memberConfig();
    });
    logOut();
    seconds(35);
    choose("Close");
    ASSERT_TRUE(shows("Log in"));

    const QString portrait = "AppProfile/PF-" + md5(phone().system.about.id) + ".img";
    server.serve(portrait, tinyPng());
    server.forgetRequests();
    restart();
    EXPECT_EQ(server.modes(), QList{2003}) << "the log-out goes first, and again";
    EXPECT_EQ(dialog().title, "No internet connection");
    EXPECT_FALSE(onStage("card"));
    EXPECT_EQ(qrOnStage(), "");

    server.answerWith(2003, [&](const Form&) {
        loggedOut = true;
        server.holdFile(portrait);
        return Form{{"ret", "1"}};
    });
    choose("Close");
    seconds(4);
    EXPECT_EQ(server.modes(), (QList{2003, 2003, 0}));
    EXPECT_TRUE(shows("Log in"));
    EXPECT_FALSE(onStage("card") || shows("Mali"));
    EXPECT_EQ(qrOnStage(), "");

    logInAsSomeoneElse();
    EXPECT_TRUE(shows("Niran"));
    EXPECT_EQ(view("pf.imgplace").children, 0) << "the picture that came before the log-out";
    EXPECT_FALSE(phone().privateStorage.read("QV/CachesImg/Profile/pf.img"));
    server.forgetRequests();
    restart();
    EXPECT_EQ(server.modes().first(), 0) << "nothing is owed any more";
}

} // namespace
} // namespace tirvo
