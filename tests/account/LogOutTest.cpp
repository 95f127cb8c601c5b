#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "core/Formats.h"
#include "core/Waits.h"
#include "support/AppTest.h"

#include <QDir>
#include <QFile>

namespace tirvo {
namespace {

const Form Stranger{{"pdpa", "1"}, {"mlist", "-1"}};
const Form Answered{{"ret", "1"}};

class LogOutTest : public AppTest
{
protected:
    void logOut()
    {
        app().call("LOGOUT");
        net();
    }

    /// Until it has heard of a log-out, the server takes the phone for Mali.
    void startAsMemberUntilLoggedOut()
    {
        startAsMember();
        server.answerWith(0,
                          [this](const Form&) { return heardLogOut ? Stranger : memberConfig(); });
    }

    void answerLogOuts()
    {
        server.answerWith(2003, [this](const Form&) {
            heardLogOut = true;
            return Answered;
        });
    }

    /// Neither her name, nor her card, nor her code.
    testing::AssertionResult showsNothingOfMali()
    {
        if (shows("Mali") || onStage("card") || !qrOnStage().isEmpty())
            return testing::AssertionFailure() << app().texts().join(" | ").toStdString();
        return testing::AssertionSuccess();
    }

    void logInAsSomeoneElse(const Form& welcome = Answered)
    {
        server.answer(1001, welcome);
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

    bool anythingStored() { return QDir(home()).exists("QV"); }
    QString home() const { return environment.value("TIRVO_HOME"); }
    QString portrait() { return "AppProfile/PF-" + md5(phone().system.about.id) + ".img"; }

    bool heardLogOut = false;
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
    // The log-out is still owed and will be told again: there is nothing for the member to check.
    EXPECT_FALSE(app().dialog());
    EXPECT_TRUE(onStage("firstscreen.btnlist"));
    EXPECT_EQ(server.posted(2003).size(), 1);

    logInAsSomeoneElse();
    server.reply(2003, {{"ret", "1"}});
    settle();
    EXPECT_FALSE(view("firstscreen").visible);
    EXPECT_TRUE(onStage("card"));
}

TEST_F(LogOutTest, ALostLogOutIsSettledBeforeTheNextStartTrustsTheServer)
{
    startAsMemberUntilLoggedOut();
    logOut();
    seconds(35);
    ASSERT_TRUE(shows("Log in"));

    server.serve(portrait(), tinyPng());
    server.forgetRequests();
    restart();
    EXPECT_EQ(server.modes(), QList{2003}) << "the log-out goes first, and again";
    EXPECT_EQ(dialog().title, "No internet connection");
    EXPECT_TRUE(showsNothingOfMali());

    choose("Close");
    seconds(10);
    EXPECT_EQ(server.modes(), QList{2003}) << "it is not sent again while it waits";
    heardLogOut = true;
    server.holdFile(portrait());
    server.reply(2003, Answered);
    seconds(4);
    EXPECT_EQ(server.modes(), (QList{2003, 0})) << "one handshake";
    EXPECT_FALSE(app().dialog());
    EXPECT_TRUE(shows("Log in"));
    EXPECT_TRUE(showsNothingOfMali());

    logInAsSomeoneElse();
    EXPECT_TRUE(shows("Niran"));
    EXPECT_EQ(view("pf.imgplace").children, 0) << "the picture that came before the log-out";
    EXPECT_FALSE(phone().privateStorage.read("QV/CachesImg/Profile/pf.img"));
    server.forgetRequests();
    restart();
    EXPECT_EQ(server.modes().first(), 0) << "nothing is owed any more";
}

/// The phone may stop the app at any of the log-out's writes and removals, or after all of them,
/// once it has gone out and before its answer is back.
class LogOutStopped : public LogOutTest, public testing::WithParamInterface<int>
{
};

TEST_P(LogOutStopped, TheNextStartFindsTheMemberStillInOrOutForGood)
{
    startAsMemberUntilLoggedOut();
    stopAt(GetParam());
    logOut();
    heardLogOut = !server.posted(2003).isEmpty();
    answerLogOuts();
    server.forgetRequests();
    restart();

    if (GetParam() == 1) {
        // Stopped before the debt was noted: nothing has happened.
        EXPECT_EQ(server.modes().first(), 0);
        EXPECT_TRUE(onStage("card"));
        EXPECT_TRUE(shows("Mali"));
        return;
    }
    EXPECT_EQ(server.modes(), (QList{2003, 0}));
    EXPECT_TRUE(shows("Log in"));
    EXPECT_TRUE(showsNothingOfMali());
    EXPECT_FALSE(cacheFile("card") || cacheFile("config"));
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, LogOutStopped, testing::Range(1, 7));

TEST_F(LogOutTest, WhenTheDebtCannotBeNotedNothingIsDeletedAndTheMemberIsTold)
{
    startAsMember();
    faultyStorage().failFrom(1);
    logOut();
    EXPECT_EQ(dialog().title, "The log-out could not be finished");
    EXPECT_EQ(dialog().message, "Please try again later.");
    EXPECT_TRUE(server.posted(2003).isEmpty());
    choose("Close");
    settle();
    EXPECT_TRUE(onStage("card"));
    EXPECT_TRUE(cacheFile("card"));
}

TEST_F(LogOutTest, ANoteOfAnyFormMeansALogOutIsOwed)
{
    startAsMemberUntilLoggedOut();
    answerLogOuts();
    const QString note = home() + "/logout-owed";
    const std::pair<const char*, std::function<bool()>> forms[] = {
        {"empty", [&] { return QFile(note).open(QFile::WriteOnly); }},
        {"unreadable",
         [&] { return QFile(note).open(QFile::WriteOnly) && QFile::setPermissions(note, {}); }},
        {"a folder", [&] { return QDir().mkpath(note + "/inside"); }},
        {"a link to nowhere", [&] { return QFile::link(home() + "/nowhere", note); }},
    };
    for (const auto& [form, make] : forms) {
        SCOPED_TRACE(form);
        heardLogOut = false;
        restart();
        ASSERT_TRUE(shows("Mali"));

        quit();
        QDir(note).removeRecursively();
        QFile::remove(note);
        ASSERT_TRUE(make());
        server.forgetRequests();
        restart();
        EXPECT_EQ(server.modes(), (QList{2003, 0}));
        EXPECT_TRUE(shows("Log in"));
        EXPECT_TRUE(showsNothingOfMali());
    }
}

TEST_F(LogOutTest, ARefusedLogOutStaysOwedYetTheWelcomeButtonsLetTheNextMemberIn)
{
    startAsMemberUntilLoggedOut();
    server.refuse(2003);
    logOut();
    settle();
    EXPECT_TRUE(shows("Log in"));
    EXPECT_FALSE(app().dialog());

    server.forgetRequests();
    restart();
    EXPECT_EQ(server.modes(), QList{2003}) << "the server may still take the phone for Mali";
    EXPECT_FALSE(app().dialog());
    EXPECT_TRUE(shows("Log in"));
    EXPECT_TRUE(showsNothingOfMali());

    server.answer(1004, Answered);
    server.answer(0, memberConfig({{"phone", "0899999999"}, {"usern", ""}}));
    tap("firstscreen.btnlist.b2");
    settle();
    app().type("account.phone", "0899999999");
    app().type("account.nid", "1234");
    tap("account.b1");
    seconds(3);
    EXPECT_EQ(server.modes().mid(0, 4), (QList{2003, 2003, 1004, 0})) << "told again first";
    EXPECT_FALSE(view("firstscreen").visible);

    server.forgetRequests();
    restart();
    EXPECT_EQ(server.modes().first(), 0) << "the sign-up has settled it";
}

TEST_F(LogOutTest, ALogInWaitsForTheAnswerToALogOutThatIsStillOnItsWay)
{
    startAsMember();
    server.forgetRequests();
    logOut();
    seconds(35);

    server.answer(1001, Answered);
    tap("firstscreen.btnlist.b1");
    settle();
    app().type("account.usertxt", "niran");
    app().type("account.pwdtxt", "secret");
    tap("account.b1");
    seconds(29);
    EXPECT_EQ(server.modes(), QList{2003}) << "the server might forget Niran again";
    seconds(2);
    EXPECT_TRUE(onStage("account.unconfirmed"));
    EXPECT_FALSE(view("account.loadshow").visible);

    tap("account.b1");
    seconds(31);
    EXPECT_EQ(server.modes(), QList{2003}) << "nor is it sent twice";
    server.reply(2003, Answered);
    settle();
    EXPECT_EQ(server.modes(), QList{2003}) << "a log-in that gave up stays given up";

    server.answer(0, memberConfig({{"usern", "niran"}, {"displayname", "Niran"}}));
    tap("account.b1");
    seconds(3);
    EXPECT_EQ(server.modes().mid(0, 3), (QList{2003, 1001, 0}));
    EXPECT_TRUE(onStage("card"));
}

/// The server knows a member by the phone alone: a request of the last member that arrived after
/// the next one's log-in would be booked on the next member.
TEST_F(LogOutTest, TheNextMemberIsLetInOnlyOnceTheLastOnesRequestsHaveEnded)
{
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered" : "failed");
        startAsMember();
        app().call("COUPONREDEEMDO", {"11"});
        seconds(31);
        choose("Close");
        answerLogOuts();
        logOut();
        settle();
        logInAsSomeoneElse();
        EXPECT_TRUE(server.posted(1001).isEmpty());
        EXPECT_TRUE(view("account.loadshow").visible);

        if (answered)
            server.reply(8001, {{"ret", "1"}});
        else
            server.fail(8001);
        settle();
        EXPECT_EQ(server.posted(1001).size(), 1);
        EXPECT_TRUE(onStage("card"));
        EXPECT_FALSE(app().dialog());
        quit();
        server.forgetRequests();
    }
}

TEST_F(LogOutTest, PastItsPatienceTheLogInSaysToTryAgainLater)
{
    startAsMember();
    app().call("COUPONREDEEMDO", {"11"});
    seconds(31);
    choose("Close");
    answerLogOuts();
    logOut();
    settle();
    logInAsSomeoneElse();
    seconds(28);
    EXPECT_TRUE(server.posted(1001).isEmpty());
    EXPECT_TRUE(onStage("account.unconfirmed"));
    EXPECT_FALSE(view("account.loadshow").visible);

    server.fail(8001);
    settle();
    EXPECT_TRUE(server.posted(1001).isEmpty()) << "a log-in that gave up stays given up";
    tap("account.b1");
    seconds(3);
    EXPECT_EQ(server.posted(1001).size(), 1);
    EXPECT_TRUE(onStage("card"));
}

TEST_F(LogOutTest, WhatCouldNotBeDeletedNeverShowsToTheNextMember)
{
    using Failing = FaultyStorage::Failing;
    const std::tuple<const char*, int, Failing> faults[] = {
        {"nothing can be deleted", 1, Failing::Removals},
        {"nothing can be stored or deleted after the note", 2, Failing::Everything}};
    for (const auto& [fault, from, failing] : faults) {
        SCOPED_TRACE(fault);
        server.answer(3, memberCard());
        server.serve(portrait(), tinyPng());
        startAsMember();
        ASSERT_TRUE(phone().privateStorage.read("QV/CachesImg/Profile/pf.img"));
        faultyStorage().failFrom(from, failing);
        server.answer(2003, Answered);
        logOut();
        seconds(4);

        server.holdFile(portrait());
        logInAsSomeoneElse({{"ret", "1"}, {"haspf", "1"}});
        EXPECT_TRUE(shows("Niran"));
        EXPECT_FALSE(shows("Mali"));
        EXPECT_EQ(qrOnStage(), "M0899999999");
        EXPECT_EQ(view("pf.imgplace").children, 0) << "Mali's face";
        quit();
        QDir(home()).removeRecursively();
    }
}

TEST_F(LogOutTest, WhileALogOutIsOwedNothingIsAskedByTheDeviceIdNorKeptAfterwards)
{
    startAsMember();
    logOut();
    server.holdFile(portrait());
    server.answer(0, Stranger);
    server.forgetRequests();
    restart();
    const qsizetype asked = server.downloads.filter("AppProfile/").size();
    EXPECT_EQ(asked, 0);

    server.reply(2003, Answered);
    net();
    for (int download = 0; download < asked; ++download)
        server.deliver(portrait(), tinyPng());
    settle();
    EXPECT_FALSE(phone().privateStorage.read("QV/CachesImg/Profile/pf.img"));
    logInAsSomeoneElse();
    EXPECT_EQ(view("pf.imgplace").children, 0);
}

} // namespace
} // namespace tirvo
