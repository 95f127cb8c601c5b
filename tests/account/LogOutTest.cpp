#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "core/Formats.h"
#include "core/Requests.h"
#include "support/AppTest.h"

#include <QDir>
#include <QDirIterator>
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

    /// She redeems, logs out while it is on its way, and Niran logs in. Her log-out waits for the
    /// redemption, and the welcome buttons come once its patience has run out.
    void logInWhileARedemptionOfMalisIsOnItsWay()
    {
        startAsMember();
        app().call("COUPONREDEEMDO", {"11"});
        settle();
        answerLogOuts();
        logOut();
        seconds(33);
        logInAsSomeoneElse();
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
    server.hold("APP_Reg.php");
    startAsMember();
    CoreRoom& core = app().root().core();
    Requests requests(core.server, core.dialogs);
    bool heard = false;
    requests.postCore({}, CoreMode::Redeem, {}, [&](auto, auto&) { heard = true; });
    logOut();
    EXPECT_FALSE(app().dialog());

    server.forgetRequests();
    server.reply(8001, {{"ret", "1"}});
    server.reply(3, memberCard());
    server.reply("APP_Reg.php", {{"haspf", "1"}});
    seconds(10);
    EXPECT_FALSE(anythingStored());
    ASSERT_EQ(server.posts.size(), 1) << "her log-out alone, once her redemption has ended";
    EXPECT_EQ(server.modes(), QList{2003});
    EXPECT_EQ(app().texts(), QStringList());
    EXPECT_FALSE(heard);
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
    settle();
    EXPECT_EQ(server.modes(), QList{2003}) << "the log-out goes first, and again";
    // The start's patience has run out while it is on its way, as if it had been refused.
    EXPECT_FALSE(app().dialog());
    EXPECT_TRUE(shows("Log in"));
    EXPECT_TRUE(showsNothingOfMali());

    seconds(40);
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(server.modes(), QList{2003}) << "it is not sent again while it waits";
    logInAsSomeoneElse();
    EXPECT_EQ(server.modes(), QList{2003}) << "the log-in waits for the same answer";
    heardLogOut = true;
    server.holdFile(portrait());
    server.reply(2003, Answered);
    seconds(3);
    EXPECT_EQ(server.modes(), QList{2003}) << "and for what was on its way before the start";
    seconds(45);
    ASSERT_TRUE(onStage("account.onitsway"));
    tap("account.b1");
    seconds(3);
    EXPECT_EQ(server.modes().mid(0, 3), (QList{2003, 1001, 0}));
    EXPECT_FALSE(app().dialog());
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

    server.answer(0, memberConfig({{"usern", "niran"}, {"displayname", "Niran"}}));
    tap("account.b1");
    seconds(10);
    EXPECT_EQ(server.modes(), QList{2003}) << "nor is it sent twice";
    server.reply(2003, Answered);
    seconds(3);
    EXPECT_EQ(server.modes().mid(0, 3), (QList{2003, 1001, 0}));
    EXPECT_TRUE(onStage("card"));
}

/// Past its time, a log-out that was never answered counts as refused: still owed, and no longer
/// on its way, so it keeps nobody out.
TEST_F(LogOutTest, ALogOutThatIsNeverAnsweredIsToldAgainOnceItsTimeIsOver)
{
    startAsMember();
    server.forgetRequests();
    logOut();
    seconds(91);
    logInAsSomeoneElse();
    EXPECT_EQ(server.modes().mid(0, 2), (QList{2003, 2003}));
    server.reply(2003, Answered);
    seconds(3);
    EXPECT_EQ(server.modes().mid(0, 4), (QList{2003, 2003, 1001, 0}));
    EXPECT_TRUE(shows("Niran"));
}

/// The server knows a member by the phone alone: a request of the last member that arrived after
/// the next one's log-in would be booked on the next member.
TEST_F(LogOutTest, TheNextMemberIsLetInOnlyOnceTheLastOnesRequestsHaveEnded)
{
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered" : "failed");
        logInWhileARedemptionOfMalisIsOnItsWay();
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

/// Her log-out stops hearing what she sent but does not cut it short: the server would book it on
/// nobody once it has taken the log-out, so that goes only once her own posts have ended, by their
/// answer, their failure or their time.
TEST_F(LogOutTest, HerLogOutGoesOnlyOnceHerOwnRequestsHaveEnded)
{
    for (const char* end : {"answered", "failed", "past its time"}) {
        SCOPED_TRACE(end);
        startAsMember();
        app().call("COUPONREDEEMDO", {"11"});
        settle();
        answerLogOuts();
        logOut();
        seconds(3);
        EXPECT_TRUE(server.posted(2003).isEmpty());

        if (end == std::string_view("answered"))
            server.reply(8001, {{"ret", "1"}});
        else if (end == std::string_view("failed"))
            server.fail(8001);
        else
            seconds(85);
        settle();
        EXPECT_EQ(server.posted(2003).size(), 1);
        EXPECT_TRUE(onStage("firstscreen.btnlist"));
        EXPECT_TRUE(showsNothingOfMali());
        quit();
        server.forgetRequests();
        heardLogOut = false;
    }
}

/// The device report carries her facts against the device id: held by a slow server past her
/// log-out, it would be booked on the next member.
TEST_F(LogOutTest, TheNextMemberWaitsForHerDeviceReport)
{
    server.hold("APP_Reg.php");
    startAsMember();
    ASSERT_EQ(server.posted("APP_Reg.php").size(), 1);
    answerLogOuts();
    logOut();
    seconds(33);
    logInAsSomeoneElse();
    EXPECT_TRUE(server.posted(2003).isEmpty());
    EXPECT_TRUE(server.posted(1001).isEmpty());

    server.reply("APP_Reg.php", {{"haspf", "0"}});
    seconds(3);
    EXPECT_EQ(server.modes().mid(server.modes().indexOf(2003), 3), (QList{2003, 1001, 0}));
    EXPECT_TRUE(shows("Niran"));
}

TEST_F(LogOutTest, PastItsPatienceTheLogInSaysToTryAgainLater)
{
    logInWhileARedemptionOfMalisIsOnItsWay();
    seconds(28);
    EXPECT_TRUE(server.posted(1001).isEmpty());
    EXPECT_TRUE(onStage("account.onitsway"));
    EXPECT_FALSE(view("account.loadshow").visible);

    server.fail(8001);
    settle();
    EXPECT_TRUE(server.posted(1001).isEmpty()) << "a log-in that gave up stays given up";
    tap("account.b1");
    seconds(3);
    EXPECT_EQ(server.posted(1001).size(), 1);
    EXPECT_TRUE(onStage("card"));
}

/// Whoever holds the phone after a closed panel did not ask to be let in.
TEST_F(LogOutTest, AClosedPanelWithdrawsTheLogInThatWaits)
{
    logInWhileARedemptionOfMalisIsOnItsWay();
    tap("account.b2");
    settle();
    server.reply(8001, {{"ret", "1"}});
    settle();
    EXPECT_TRUE(server.posted(1001).isEmpty());
    EXPECT_FALSE(onStage("card"));
    EXPECT_TRUE(onStage("firstscreen.btnlist"));
}

/// A request that the server never answers ends by its time, on the app's own clock, so the next
/// member is kept out for a minute or two at most, and the panel says so.
TEST_F(LogOutTest, ARequestThatIsNeverAnsweredLocksTheNextMemberOutForAMinuteAtMost)
{
    logInWhileARedemptionOfMalisIsOnItsWay();
    seconds(28);
    EXPECT_TRUE(onStage("account.onitsway"));
    EXPECT_EQ(text("account.onitsway"),
              "An earlier request is still on its way. Try again in a minute.");
    EXPECT_FALSE(view("account.unconfirmed").visible) << "her log-out waits behind it";

    seconds(60);
    tap("account.b1");
    seconds(3);
    EXPECT_EQ(server.posted(1001).size(), 1);
    EXPECT_TRUE(onStage("card"));
    // Its connection stays open, but her visit has ended: nobody hears its answer.
    server.reply(8001, {{"ret", "1"}});
    settle();
    EXPECT_FALSE(app().dialog());
    EXPECT_TRUE(onStage("card"));
}

/// The next shopper, kept out, closes the app and starts it again: what was on its way for the
/// last member may still reach the server.
TEST_F(LogOutTest, WhatWasOnItsWayBeforeARestartIsStillWaitedFor)
{
    logInWhileARedemptionOfMalisIsOnItsWay();
    ASSERT_TRUE(server.posted(1001).isEmpty());
    server.answer(0, Stranger);
    restart();
    logInAsSomeoneElse();
    EXPECT_TRUE(server.posted(1001).isEmpty());
    seconds(28);
    EXPECT_TRUE(onStage("account.onitsway"));

    seconds(60);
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

TEST_F(LogOutTest, NoClockPutBackLetsTheLastMembersFilesCount)
{
    using Failing = FaultyStorage::Failing;
    const std::tuple<const char*, int, Failing> faults[] = {
        {"nothing can be deleted", 1, Failing::Removals},
        {"nothing can be stored or deleted after the note", 2, Failing::Everything}};
    // Put back after the log-out, or before it, which dates her files in the future.
    const std::pair<const char*, bool> clocks[] = {{"after", true}, {"before", false}};
    for (const auto& [fault, from, failing] : faults) {
        for (const auto& [when, afterwards] : clocks) {
            SCOPED_TRACE(std::string(fault) + ", clock put back " + when);
            const auto putBack = [this] { phone().clock.set(phone().clock.now().addSecs(-22)); };
            server.answer(3, memberCard());
            startAsMember();
            ASSERT_TRUE(cacheFile("card"));
            if (!afterwards)
                putBack();
            faultyStorage().failFrom(from, failing);
            server.answer(2003, Answered);
            logOut();
            settle();
            if (afterwards)
                putBack();

            server.forgetRequests();
            logInAsSomeoneElse();
            EXPECT_TRUE(server.modes().contains(3)) << "her card serves in place of his";
            EXPECT_TRUE(shows("Niran"));
            EXPECT_FALSE(shows("Mali"));
            EXPECT_EQ(qrOnStage(), "M0899999999");
            quit();
            QDir(home()).removeRecursively();
        }
    }
}

/// On a disk that keeps whole seconds, with the clock put back, his files are written in the
/// second in which hers were. It may tell the identity of a file, or make it up as it goes.
class SameSecondTest : public LogOutTest, public testing::WithParamInterface<bool>
{
};

TEST_P(SameSecondTest, FilesOfTheSameSecondAreToldApart)
{
    const QDateTime second = QDateTime::fromString(Now, "yyyy-MM-dd HH:mm:ss");
    const auto dateAll = [&] {
        for (QDirIterator all(home() + "/QV", QDir::Files, QDirIterator::Subdirectories);
             all.hasNext();) {
            QFile file(all.next());
            ASSERT_TRUE(file.open(QFile::ReadWrite) &&
                        file.setFileTime(second, QFile::FileModificationTime));
        }
    };
    startAsMember();
    dateAll();
    if (!GetParam())
        faultyStorage().hideIdentities();
    faultyStorage().lock("QV");
    server.answer(2003, Answered);
    logOut();
    settle();
    faultyStorage().lock("");
    logInAsSomeoneElse();
    dateAll();

    restart({{"online", false}});
    EXPECT_TRUE(shows("Niran")) << "his log-in is not forgotten";
    EXPECT_FALSE(shows("Mali"));
}

INSTANTIATE_TEST_SUITE_P(Identities, SameSecondTest, testing::Bool());

/// Full since the room for the note was set aside, or since before, when it could not be.
class FullDiskTest : public LogOutTest, public testing::WithParamInterface<bool>
{
};

TEST_P(FullDiskTest, AFullDiskDoesNotKeepTheMemberIn)
{
    startAsMemberUntilLoggedOut();
    if (!GetParam())
        phone().privateStorage.remove("logout-ready");
    faultyStorage().failFrom(1, FaultyStorage::Failing::Writes);
    answerLogOuts();
    logOut();
    settle();
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(server.posted(2003).size(), 1);
    EXPECT_FALSE(anythingStored()) << "the caches make room";
    EXPECT_TRUE(shows("Log in"));
    EXPECT_TRUE(showsNothingOfMali());

    server.forgetRequests();
    restart();
    EXPECT_EQ(server.modes(), QList{0}) << "nothing is owed";
    EXPECT_TRUE(shows("Log in"));
}

INSTANTIATE_TEST_SUITE_P(RoomSetAside, FullDiskTest, testing::Bool());

TEST_F(LogOutTest, AFreshStartThatCouldNotBeWrittenDownIsOwedToTheNextStart)
{
    startAsMemberUntilLoggedOut();
    // Her folder has turned read-only, and the disk is full.
    faultyStorage().lock("QV");
    faultyStorage().failFrom(1, FaultyStorage::Failing::Writes);
    answerLogOuts();
    logOut();
    settle();
    ASSERT_TRUE(shows("Log in"));
    ASSERT_TRUE(cacheFile("config")) << "nothing of hers could be deleted";

    restart({{"online", false}});
    EXPECT_TRUE(showsNothingOfMali());
    EXPECT_FALSE(cacheFile("card") || cacheFile("config")) << "erased again";

    // Once that has been written down, what comes next counts again.
    restart();
    logInAsSomeoneElse();
    restart({{"online", false}});
    EXPECT_TRUE(shows("Niran"));
    EXPECT_FALSE(shows("Mali"));
}

TEST_F(LogOutTest, ANoteMadeOfAMembersFileKeepsNoneOfTheirData)
{
    startAsMember();
    phone().privateStorage.remove("logout-ready");
    faultyStorage().failFrom(1, FaultyStorage::Failing::Writes);
    server.refuse(2003);
    logOut();
    settle();
    EXPECT_TRUE(shows("Log in"));
    const auto note = phone().privateStorage.read("logout-owed");
    ASSERT_TRUE(note);
    EXPECT_NE(*note, "1") << "a file of hers became the note";

    // With room again, the next try of the log-out makes it a plain note.
    restart();
    settle();
    EXPECT_EQ(server.posted(2003).size(), 2);
    EXPECT_EQ(phone().privateStorage.read("logout-owed"), "1");
}

TEST_F(LogOutTest, NothingOutsideTheFolderIsTouchedThroughALink)
{
    const QString outside = looseFile("outside", "kept");
    QFile::setPermissions(outside, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    const QDateTime dated(QDate(2020, 1, 2), QTime(3, 4, 5));
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QFile::ReadWrite) &&
                    file.setFileTime(dated, QFile::FileModificationTime));
    }
    const QFile::Permissions mode = QFile::permissions(outside);
    const QString outsideFolder = QFileInfo(outside).path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(outsideFolder));
    ASSERT_TRUE(QDir().mkpath(home()));
    for (const char* name : {"caches-since", "caches-stale", "logout-ready"})
        ASSERT_TRUE(QFile::link(outside, home() + '/' + name)) << name;
    ASSERT_TRUE(QFile::link(outsideFolder, home() + "/QV"));

    startAsMember();
    server.answer(2003, Answered);
    logOut();
    settle();
    logInAsSomeoneElse();
    logOut();
    settle();
    restart();

    QFile file(outside);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_EQ(file.readAll(), "kept");
    EXPECT_EQ(file.permissions(), mode);
    EXPECT_EQ(file.fileTime(QFile::FileModificationTime), dated);
    EXPECT_EQ(QDir(outsideFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_F(LogOutTest, WhatANoteCutShortLeftIsRemovedAtTheNextStart)
{
    startAsMember();
    quit();
    const QStringList leftovers = {".logout-owed.tirvo-Ab12Cd", ".logout-ready.tirvo-xY9zQ0",
                                   ".caches-stale.tirvo-QqRr00"};
    // A user's names, even one that looks like a write in progress of another file.
    const QStringList others = {"logout-owed.bak",     "logout-owed.backup",
                                "caches-stale.Notes1", ".photo.tirvo-Ab12Cd",
                                "QV.Ab12Cd",           ".logout-owed.tirvo-1"};
    for (const QString& name : leftovers + others)
        ASSERT_TRUE(QFile(home() + '/' + name).open(QFile::WriteOnly)) << qPrintable(name);

    server.forgetRequests();
    restart();
    EXPECT_EQ(server.modes().first(), 0) << "none of them is the note";
    EXPECT_TRUE(shows("Mali"));
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(home() + '/' + name)) << qPrintable(name);
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(home() + '/' + name)) << qPrintable(name);
}

TEST_F(LogOutTest, AFreshStartOfAnEarlierVersionStillHolds)
{
    const auto date = [](const QString& path, const QDateTime& time) {
        QFile file(path);
        return file.open(QFile::ReadWrite) && file.setFileTime(time, QFile::FileModificationTime);
    };
    // Her card is from before the fresh start, the menu from after.
    const std::pair<const char*, std::function<bool(const QString&)>> forms[] = {
        // A note dated between the two.
        {"caches-since",
         [&](const QString& card) {
             const QString since = home() + "/caches-since";
             const QDateTime time = QFileInfo(card).lastModified().addSecs(10);
             return QFile(since).open(QFile::WriteOnly) && date(since, time);
         }},
        // A list of the files by their times alone.
        {"caches-stale",
         [&](const QString& card) {
             QFile list(home() + "/caches-stale");
             const qint64 time = QFileInfo(card).lastModified().toMSecsSinceEpoch();
             return list.open(QFile::WriteOnly) &&
                    list.write(QByteArray::number(time) + " Caches/card.cache\n") > 0;
         }},
    };
    for (const auto& [form, make] : forms) {
        SCOPED_TRACE(form);
        startAsMember();
        const QDateTime written = phone().clock.now();
        quit();
        const QString card = home() + "/QV/Caches/card.cache";
        ASSERT_TRUE(date(card, written.addSecs(-20)));
        ASSERT_TRUE(make(card));

        restart({{"online", false}});
        EXPECT_TRUE(onStage("m2")) << "the menu counts";
        EXPECT_FALSE(shows("1,250")) << "her card does not";
        EXPECT_FALSE(QFileInfo::exists(home() + "/caches-since"));

        restart({{"online", false}});
        EXPECT_TRUE(onStage("m2"));
        EXPECT_FALSE(shows("1,250")) << "nor at the next start";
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
