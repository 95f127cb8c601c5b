#include "core/Formats.h"
#include "support/AppTest.h"

#include <QDirIterator>

namespace tirvo {
namespace {

const Form Stranger{{"pdpa", "1"}, {"mlist", "-1"}};
const Form Answered{{"ret", "1"}};
/// What of Mali's own would give her away.
const QStringList MalisValues = {"Mali", "0812345678", "1234567890121", "mali@mail.test"};

/// A phone whose memory card fails now and then, handed from Mali to Niran. The server gives the
/// phone to whoever logged in last, until it hears of a log-out.
class FailingCardTest : public AppTest
{
protected:
    enum class Holder { Mali, Nobody, Niran };

    FailingCardTest()
    {
        server.answerWith(3, [this](const Form&) {
            return holder == Holder::Niran
                       ? Form{{"cardinfo", "0899999999¦-¦-¦Niran¦Suk¦0¦7¦-¦0¦2027-12-31¦0¦0"},
                              {"cardvar", "-"}}
                       : memberCard();
        });
        server.answerWith(1001, [this](const Form&) {
            holder = Holder::Niran;
            return niransPicture ? Form{{"ret", "1"}, {"haspf", "1"}} : Answered;
        });
        answerLogOuts();
    }

    /// Starts as Mali, whose portrait and card are stored.
    void startAsMali()
    {
        server.serve(portrait(), tinyPng());
        startAsMember();
        server.answerWith(0, [this](const Form&) {
            switch (holder) {
            case Holder::Mali:
                return memberConfig();
            case Holder::Niran:
                return memberConfig({{"phone", "0899999999"},
                                     {"nid", "3100000000017"},
                                     {"displayname", "Niran"},
                                     {"email", "niran@mail.test"},
                                     {"usern", "niran"},
                                     {"uname", "Niran"},
                                     {"ulname", "Suk"},
                                     {"mlist", "3¦9"}});
            case Holder::Nobody:
                break;
            }
            return Stranger;
        });
    }

    void answerLogOuts()
    {
        server.answerWith(2003, [this](const Form&) {
            holder = Holder::Nobody;
            // Her face is no longer given by the device id.
            server.holdFile(portrait());
            return Answered;
        });
    }

    void logOut()
    {
        app().call("LOGOUT");
        net();
        settle();
    }

    void logInAsNiran()
    {
        tap("firstscreen.btnlist.b1");
        settle();
        app().type("account.usertxt", "niran");
        app().type("account.pwdtxt", "secret");
        tap("account.b1");
        seconds(3);
    }

    /// His log-in, pressed while something of hers may still reach the server, waits for it and
    /// says so; once its life is over, his next press lets him in.
    void expectHisLogInToWaitForHers()
    {
        EXPECT_TRUE(server.posted(1001).isEmpty()) << "her request may still reach the server";
        seconds(28);
        EXPECT_TRUE(onStage("account.onitsway"));
        seconds(60);
        tap("account.b1");
        seconds(3);
        EXPECT_EQ(server.posted(1001).size(), 1);
        EXPECT_TRUE(shows("Niran"));
    }

    /// Neither her name, nor her points, nor her code, nor her face.
    testing::AssertionResult showsNothingOfMali()
    {
        if (shows("Mali") || shows("1,250") || qrOnStage().contains("0812345678") ||
            view("pf.imgplace").children > 0)
            return testing::AssertionFailure()
                   << app().texts().join(" | ").toStdString() << "; code "
                   << qrOnStage().toStdString() << "; face " << view("pf.imgplace").children;
        return testing::AssertionSuccess();
    }

    /// Whether a post since the `from`th carries anything of hers.
    testing::AssertionResult postsNothingOfMali(qsizetype from)
    {
        for (const auto& post : server.posts.mid(from)) {
            for (const Form::Field& field : post.form.fields()) {
                if (MalisValues.contains(field.value))
                    return testing::AssertionFailure()
                           << qPrintable(post.endpoint) << " carries " << qPrintable(field.name)
                           << "=" << qPrintable(field.value);
            }
        }
        return testing::AssertionSuccess();
    }

    QString home() const { return environment.value("TIRVO_HOME"); }
    QString portrait() { return "AppProfile/PF-" + md5(phone().system.about.id) + ".img"; }

    Holder holder = Holder::Mali;
    /// Whether the server says that Niran has a picture of his own, which is on its way.
    bool niransPicture = false;
};

TEST_F(FailingCardTest, ALogOutThatTheCardCannotTellOfIsOwed)
{
    startAsMali();
    server.refuse(2003);
    logOut();
    ASSERT_EQ(holder, Holder::Mali) << "her log-out is lost";

    answerLogOuts();
    quit();
    faultyStorage().failOn("logout-owed");
    server.forgetRequests();
    startAgain();
    EXPECT_EQ(server.modes().first(), 2003) << "the log-out goes first";
    EXPECT_TRUE(shows("Log in"));
    EXPECT_TRUE(showsNothingOfMali());
}

/// Her files could not be deleted, and the card cannot say, once, whether the list of them is
/// there, or whether a fresh start is owed.
TEST_F(FailingCardTest, AListThatTheCardCannotTellOfCountsAsEverythingStale)
{
    for (const char* note : {"caches-stale", "caches-owed"}) {
        SCOPED_TRACE(note);
        holder = Holder::Mali;
        startAsMali();
        faultyStorage().lock("QV");
        if (QString(note) == "caches-owed")
            faultyStorage().failFrom(1, FaultyStorage::Failing::Writes);
        logOut();
        ASSERT_TRUE(shows("Log in"));
        ASSERT_TRUE(cacheFile("card")) << "nothing of hers could be deleted";
        ASSERT_TRUE(QFileInfo::exists(home() + '/' + note));

        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start == 0 ? "the start that could not tell" : "the one after it");
            quit();
            if (start == 0)
                faultyStorage().failOn(note, 1);
            startAgain({{"online", false}});
            EXPECT_TRUE(showsNothingOfMali());
        }
        quit();
        QDir(home()).removeRecursively();
    }
}

/// Her folder cannot be listed, at the log-out that cannot delete it, or at the next member's
/// log-in after that.
TEST_F(FailingCardTest, AListingThatFailsCountsAsAFolderWhollyOwed)
{
    for (const bool atTheLogIn : {false, true}) {
        SCOPED_TRACE(atTheLogIn ? "at the log-in" : "at the log-out");
        holder = Holder::Mali;
        startAsMali();
        faultyStorage().lock("QV");
        if (!atTheLogIn)
            faultyStorage().failOn("QV");
        logOut();
        ASSERT_TRUE(cacheFile("config")) << "nothing of hers could be deleted";
        faultyStorage().lock("");
        if (atTheLogIn) {
            faultyStorage().failOn("QV");
            niransPicture = true;
            server.holdFile(portrait());
            logInAsNiran();
            ASSERT_TRUE(shows("Niran"));
            EXPECT_TRUE(showsNothingOfMali());
        }

        restart({{"online", false}});
        EXPECT_TRUE(showsNothingOfMali());
        quit();
        QDir(home()).removeRecursively();
        niransPicture = false;
    }
}

TEST_F(FailingCardTest, ANoteOfRequestsOnTheirWayThatTheCardCannotTellOfIsWaitedFor)
{
    startAsMali();
    server.hold(8001);
    app().call("COUPONREDEEMDO", {"11"});
    seconds(31);
    choose("Close");
    // Her log-out goes once her redemption's life is over.
    logOut();
    seconds(60);
    ASSERT_EQ(holder, Holder::Nobody);

    quit();
    faultyStorage().failOn("requests-away");
    startAgain();
    logInAsNiran();
    expectHisLogInToWaitForHers();
}

/// At a start that could not tell whether anything was on its way, her redemption goes out, and
/// the app is stopped before its answer: the next start knows of it, and his log-in waits.
TEST_F(FailingCardTest, ARequestSentWhileTheNoteWasUnknownIsNoted)
{
    startAsMali();
    quit();
    faultyStorage().failOn("requests-away");
    startAgain();
    server.hold(8001);
    app().call("COUPONREDEEMDO", {"11"});
    ASSERT_EQ(server.posted(8001).size(), 1);

    quit();
    startAgain();
    logOut();
    logInAsNiran();
    expectHisLogInToWaitForHers();
}

/// While the card cannot tell whether a log-out is owed, his log-in goes out, and the app is
/// stopped before its verdict: the next start gives the phone back first.
TEST_F(FailingCardTest, ALogInSentWhileTheDebtWasUnknownIsOwed)
{
    startAsMali();
    logOut();
    faultyStorage().failOn("logout-owed");
    server.hold(1001);
    logInAsNiran();
    ASSERT_EQ(server.posted(1001).size(), 1);

    quit();
    server.forgetRequests();
    startAgain();
    EXPECT_EQ(server.modes().first(), 2003);
}

/// A card that has turned read-only cannot note the debt of his log-in, whose answer is lost: the
/// server is told all the same.
TEST_F(FailingCardTest, ALostLogInIsGivenBackWhereItCannotBeNoted)
{
    startAsMali();
    logOut();
    faultyStorage().failFrom(faultyStorage().steps() + 1);
    server.hold(1001);
    const int logOuts = int(server.posted(2003).size());
    logInAsNiran();
    ASSERT_EQ(server.posted(1001).size(), 1);
    server.fail(1001);
    net();
    EXPECT_EQ(server.posted(2003).size(), logOuts + 1);
}

/// On a disk that keeps whole seconds, with the clock put back, his files are written in the
/// second of hers, and the disk gives each new file at a place the number it has just freed.
TEST_F(FailingCardTest, AFileWrittenSinceTheListIsNeverTheLastMembers)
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
    startAsMali();
    dateAll();
    faultyStorage().reuseIdentities();
    faultyStorage().lock("QV");
    logOut();
    faultyStorage().lock("");
    logInAsNiran();
    ASSERT_TRUE(shows("Niran"));
    dateAll();

    quit();
    faultyStorage().reuseIdentities();
    startAgain({{"online", false}});
    EXPECT_TRUE(shows("Niran")) << "his log-in is not forgotten";
    EXPECT_TRUE(showsNothingOfMali());
}

/// The room set aside for the note of a log-out is given back once it is settled, so that a full
/// disk lets the next member out too.
TEST_F(FailingCardTest, AFullDiskLetsOneMemberAfterAnotherOut)
{
    startAsMali();
    faultyStorage().failFrom(1, FaultyStorage::Failing::Writes);
    logOut();
    logInAsNiran();
    ASSERT_TRUE(shows("Niran"));
    logOut();
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(server.posted(2003).size(), 2);
    EXPECT_TRUE(shows("Log in"));
}

/// Where the card fails in the story of a phone handed from Mali to Niran: her log-out, which
/// cannot delete her files; the next start; or his log-in.
enum class Phase { LogOut, Start, LogIn };

struct Story
{
    Phase failing;
    bool answerLost; ///< so that her log-out is still owed at the next start
};

/// Each of the phase's calls fails in turn, and then all of them.
class EachCallTest : public FailingCardTest, public testing::WithParamInterface<Story>
{
protected:
    /// A failure of `count` calls from the `nth` on, or of all.
    struct Fault
    {
        int nth = 0;
        std::optional<int> count;
    };

    /// Tells the story, failing `fault` in the phase under test, and checks after each step that
    /// nothing of hers shows, offline or online; gives how many calls the phase made.
    int tell(const Fault& fault)
    {
        int calls = 0;
        const auto phase = [&](Phase which, const std::function<void()>& run) {
            const int before = faultyStorage().calls();
            if (GetParam().failing == which && fault.nth > 0)
                faultyStorage().failCalls(before + fault.nth, fault.count);
            run();
            calls = std::max(calls, faultyStorage().calls() - before);
            faultyStorage().failCalls(std::numeric_limits<int>::max());
        };
        const auto holds = [&](const char* step) {
            const auto nothing = showsNothingOfMali();
            EXPECT_TRUE(nothing) << step;
            return bool(nothing);
        };
        tellUntilAFault(phase, holds);
        quit();
        QDir(home()).removeRecursively();
        return calls;
    }

    template <typename Phases, typename Holds>
    void tellUntilAFault(const Phases& phase, const Holds& holds)
    {
        holder = Holder::Mali;
        startAsMali();
        const qsizetype since = server.posts.size();
        faultyStorage().lock("QV");
        if (GetParam().answerLost)
            server.refuse(2003);
        phase(Phase::LogOut, [&] { logOut(); });
        if (app().dialog()) {
            // Nothing was noted, so nothing happened: she is told, and the phone is still hers.
            EXPECT_EQ(app().dialog()->title, "The log-out could not be finished");
            return;
        }
        if (!holds("at her log-out"))
            return;

        quit();
        answerLogOuts();
        phase(Phase::Start, [&] { startAgain(); });
        if (!holds("at the next start"))
            return;
        restart({{"online", false}});
        if (!holds("offline after it"))
            return;

        restart();
        phase(Phase::LogIn, [&] {
            logInAsNiran();
            if (!shows("Niran")) {
                // The card could not say whether anything was on its way: he tries again.
                seconds(90);
                tap("account.b1");
                seconds(3);
            }
        });
        EXPECT_TRUE(shows("Niran")) << "at his log-in";
        if (!holds("at his log-in"))
            return;

        restart({{"online", false}});
        if (!holds("offline after it"))
            return;
        if (GetParam().failing != Phase::LogIn) {
            EXPECT_TRUE(shows("Niran")) << "his own files are kept";
        }
        restart();
        holds("online after it");
        EXPECT_TRUE(postsNothingOfMali(since));
    }
};

TEST_P(EachCallTest, LetsNothingOfTheLastMemberShow)
{
    const int calls = tell({});
    ASSERT_GT(calls, 0);
    for (int nth = 1; nth <= calls + 1; ++nth) {
        SCOPED_TRACE("call " + std::to_string(nth) + " of " + std::to_string(calls) + " fails");
        tell({nth, 1});
    }
    SCOPED_TRACE("every call fails");
    tell({1, std::nullopt});
}

std::string storyName(const Story& story)
{
    static const char* const Phases[] = {"LogOut", "Start", "LogIn"};
    return std::string(Phases[int(story.failing)]) + (story.answerLost ? "AfterALostAnswer" : "");
}

std::string nameOf(const testing::TestParamInfo<Story>& story)
{
    return storyName(story.param);
}

/// By its name, rather than by its bytes, some of which are padding.
void PrintTo(const Story& story, std::ostream* out)
{
    *out << storyName(story);
}

INSTANTIATE_TEST_SUITE_P(FailingCard, EachCallTest,
                         testing::Values(Story{Phase::LogOut, false}, Story{Phase::LogOut, true},
                                         Story{Phase::Start, false}, Story{Phase::Start, true},
                                         Story{Phase::LogIn, false}, Story{Phase::LogIn, true}),
                         nameOf);

} // namespace
} // namespace tirvo
