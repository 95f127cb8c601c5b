/*
 * Drives the log-in and sign-up panel with simulated presses against a scripted server, then
 * checks what was posted, in which order, and what the stage and the phone's storage hold
 * afterwards. A log-in is posted as mode 1001 and a sign-up as mode 1004; once accepted, it leads
 * to mode 0, whose reply is the member's config, and on to the card. Attempts go out one at a
 * time. When the app may have been let in without hearing so, mode 2003 goes out before the next
 * attempt, and that debt survives a restart.
 */
#include "core/Formats.h"
#include "support/AppTest.h"

namespace tirvo {
namespace {

// With haspf "0" the app goes on without downloading a picture. Tests that want one reply with "1"
// instead.
const Form Welcome{{"ret", "1"}, {"disname", "Mali"}, {"dismsg", "Hello"}, {"haspf", "0"}};
const Form Refusal{{"ret", "-1"}};

class SignInTest : public AppTest
{
protected:
    void SetUp() override
    {
        // The member's config is set only after the start, so the app begins as a stranger and the
        // first mode 0 after an accepted form brings a member. Forgetting the requests keeps those
        // of the start out of the modes that the tests compare.
        startAsStranger();
        server.forgetRequests();
        server.answer(0, memberConfig());
    }

    void open(const QString& welcomeButton)
    {
        tap("firstscreen.btnlist." + welcomeButton);
        settle();
    }

    void logIn(const QString& user, const QString& password)
    {
        // Typing replaces what the field held, so an empty argument clears it. Nothing settles
        // after the press, which lets a test look at the app while the request is still open.
        app().type("account.usertxt", user);
        app().type("account.pwdtxt", password);
        tap("account.b1");
    }

    void signUp(const QString& phoneNumber, const QString& nid)
    {
        app().type("account.phone", phoneNumber);
        app().type("account.nid", nid);
        tap("account.b1");
    }

    void storeCaches()
    {
        for (const QString& name : m_caches)
            phone().privateStorage.write("QV/Caches/" + name + ".cache", "old");
    }

    QStringList cachesLeft()
    {
        // A cache counts as left only while it still holds the "old" that storeCaches() wrote. One
        // that was deleted and one that was written anew both count as gone.
        QStringList left = m_caches;
        left.removeIf([this](const QString& name) { return cacheFile(name) != "old"; });
        return left;
    }

    /// Submits the form of that welcome button with a shopper's own details.
    int submit(const QString& welcomeButton, const QString& who)
    {
        // The result is the mode this form is posted under, ready for server.reply() or
        // server.fail(). The post itself may still be waiting behind an earlier attempt, so the
        // mode need not be in server.modes() yet.
        open(welcomeButton);
        if (welcomeButton == "b1") {
            logIn(who, "secret");
            return 1001;
        }
        signUp(who == "anna" ? "0811111111" : "0899999999", who == "anna" ? "1111" : "2222");
        return 1004;
    }

    int pictureDownloads() const { return int(server.downloads.filter("AppProfile/PF-").size()); }

private:
    const QStringList m_caches{"card", "badge", "order", "coupon", "feed", "maploc"};
};

TEST_F(SignInTest, ALoginLeadsToTheCardAndItsDigestTravelsOnce)
{
    storeCaches();
    open("b1");
    // The password contains the same bar that separates the two parts of val, and Thai letters
    // besides. Since only its MD5 digest is posted, val still has a single bar.
    logIn("mali", "รหัส|secret");
    EXPECT_TRUE(view("account.loadshow").visible);

    const PhoneFacts& facts = phone().system.about;
    EXPECT_EQ(server.lastPosted(1001), (Form{{"mode", "1001"},
                                             {"uid", facts.id},
                                             {"lang", "0"},
                                             {"val", "mali|" + md5("รหัส|secret")},
                                             {"UID", facts.id},
                                             {"VER", "1.4"},
                                             {"Dname", facts.name},
                                             {"Dbrand", facts.brand},
                                             {"Dmanu", facts.manufacturer},
                                             {"Dtype", facts.device},
                                             {"Dmodel", facts.model},
                                             {"Dsku", facts.product},
                                             {"Dcountry", facts.country},
                                             {"Dlang", facts.language}}));

    server.reply(1001, Welcome);
    net();
    // Only card and badge have lost their "old" content: this log-in leaves the other four caches
    // as they were.
    EXPECT_EQ(cachesLeft(), (QStringList{"order", "coupon", "feed", "maploc"}));
    // The config request that follows must not carry the log-in's val along, or the digest would
    // travel a second time.
    EXPECT_FALSE(server.lastPosted(0).has("val"));
    ASSERT_EQ(server.posted("APP_Reg.php").size(), 1);
    EXPECT_EQ(server.lastPosted("APP_Reg.php")["notitype"], "0");

    seconds(3);
    EXPECT_EQ(server.modes(), (QList{1001, 0, 3}));
    EXPECT_EQ(pictureDownloads(), 0);
    EXPECT_TRUE(onStage("card"));
    for (const char* path : {"account", "coverall", "firstscreen"})
        EXPECT_FALSE(view(path).visible) << path;
    EXPECT_EQ(text("account.usertxt"), "");
}

TEST_F(SignInTest, ALoginLoadsThePictureThatTheServerHolds)
{
    server.answer(1001, {{"ret", "1"}, {"haspf", "1"}});
    server.holdFile("AppProfile/PF-" + md5(phone().system.about.id) + ".img");
    open("b1");
    logIn("mali", "secret");
    settle();
    EXPECT_GE(pictureDownloads(), 1);
    EXPECT_TRUE(view("pf.loadshow").visible);
}

TEST_F(SignInTest, ARefusedLoginKeepsTheNameAndWarnsUntilAFieldIsTouched)
{
    server.answer(1001, Refusal);
    open("b1");
    // One field is empty each time, first the password and then the name. Neither press may post
    // anything, nor does it raise the warning, which is kept for a refusal.
    logIn("mali", "");
    logIn("", "secret");
    EXPECT_TRUE(server.posts.isEmpty());
    EXPECT_FALSE(view("account.warn").visible);

    logIn("mali", "wrong");
    EXPECT_EQ(server.modes(), QList{1001});
    EXPECT_TRUE(onStage("account.warn"));
    EXPECT_FALSE(view("account.loadshow").visible);
    EXPECT_EQ(text("account.usertxt"), "mali");
    EXPECT_EQ(text("account.pwdtxt"), "");
    // The name is still filled in and the password was cleared, so of the two only pwdu shows.
    EXPECT_TRUE(onStage("account.pwdu"));
    EXPECT_FALSE(onStage("account.useru"));

    tap("account.pwdtxt");
    EXPECT_FALSE(view("account.warn").visible);
    EXPECT_FALSE(view("account.pwdu").visible);
}

TEST_F(SignInTest, TheWaitEndsWhenNoVerdictComesAndALaterOneStillCounts)
{
    server.answer(2003, {{"ret", "1"}});
    open("b1");
    logIn("mali", "secret");
    // The second press falls into the first wait and queues another log-in. The reply without a
    // ret then ends the first request but not the wait: 2003 goes out, is answered at once, and
    // the queued 1001 follows.
    tap("account.b1");
    server.reply(1001, {{"error", "database"}});
    // 29 and then 2 more seconds put the two looks on either side of the 30-second mark: the wait
    // still shows at 29 and has ended by 31.
    seconds(29);
    EXPECT_TRUE(view("account.loadshow").visible);
    seconds(2);
    EXPECT_FALSE(view("account.loadshow").visible);
    EXPECT_TRUE(shows("No reply from the server"));
    EXPECT_EQ(server.modes(), (QList{1001, 2003, 1001}))
        << "what the first may have let in is given back before the second goes";

    // The message has already been shown, yet this reply belongs to the attempt sent last, so it
    // still lets the member in.
    server.reply(1001, Welcome);
    seconds(3);
    EXPECT_TRUE(onStage("card"));
}

TEST_F(SignInTest, ASignUpReplyWithoutAVerdictIsNoReplyEither)
{
    open("b2");
    signUp("0899999999", "1234");
    server.reply(1004, {{"error", "database"}});
    seconds(31);
    EXPECT_TRUE(shows("No reply from the server"));
    EXPECT_EQ(text("account.phone"), "0899999999");
    EXPECT_FALSE(onStage("card"));
}

TEST_F(SignInTest, AnEarlierSignUpsLateAcceptanceIsNotHeardAndTheLaterOneLetsTheMemberIn)
{
    server.answer(2003, {{"ret", "1"}});
    server.answer(0, memberConfig({{"usern", ""}}));
    open("b2");
    signUp("0811111111", "1111");
    seconds(31);
    signUp("0899999999", "1234");
    // Only one attempt is on its way at a time, so this reply can only belong to the first
    // sign-up. It is answered with 2003 instead of mode 0, and only then do the later numbers go
    // out.
    server.reply(1004, {{"ret", "1"}});
    settle();
    EXPECT_TRUE(server.posted(0).isEmpty());
    EXPECT_FALSE(onStage("card"));

    server.reply(1004, {{"ret", "1"}});
    seconds(3);
    ASSERT_TRUE(onStage("card.reg.nameinfo"));
    EXPECT_EQ(server.posted(0).size(), 1);
    EXPECT_EQ(server.lastPosted(1004)["val"], "0899999999|1234");
}

TEST_F(SignInTest, OfALoginAndASignUpOnlyTheOneSentLastIsAnswered)
{
    // What an unheard acceptance gave is given back each time.
    server.answer(2003, {{"ret", "1"}});
    open("b1");
    logIn("mali", "secret");
    tap("account.b2");
    settle();
    open("b2");
    signUp("0899999999", "1234");

    server.reply(1001, Welcome);
    settle();
    EXPECT_TRUE(onStage("account.loadshow")) << "the sign-up is still awaited";
    EXPECT_TRUE(server.posted(0).isEmpty());

    server.reply(1004, Refusal);
    settle();
    EXPECT_TRUE(onStage("account.warn"));
    EXPECT_FALSE(view("account.loadshow").visible);

    tap("account.b2");
    settle();
    open("b1");
    logIn("mali", "wrong");
    logIn("mali", "secret");
    server.reply(1001, Welcome);
    settle();
    EXPECT_TRUE(server.posted(0).isEmpty()) << "the name and password sent first";
    server.reply(1001, Welcome);
    seconds(3);
    EXPECT_EQ(server.posted(0).size(), 1);
    EXPECT_TRUE(onStage("card"));
    // The first 1001 was accepted after its panel had closed, so 2003 follows it. The 1004 was
    // refused and gave nothing, so the next 1001 follows directly. That one was overtaken by a
    // second press, hence another 2003 before the last 1001, whose acceptance leads to 0.
    EXPECT_EQ(server.modes().mid(0, 7), (QList{1001, 2003, 1004, 1001, 2003, 1001, 0}));
}

/// Two shoppers in turn on one phone. The server gives the phone to whichever log-in or sign-up
/// reaches it last, so the first one, still on its way, would take the phone back from the second.
struct EarlierOne
{
    const char* first; ///< the welcome button of each
    const char* second;
    bool closedBetween; ///< the first shopper closed the panel, rather than waiting it out

    // GoogleTest finds this overload by argument-dependent lookup and names the parameter with it
    // in its messages, where it would otherwise dump the bytes.
    friend void PrintTo(const EarlierOne& road, std::ostream* out)
    {
        *out << road.first << " then " << road.second << (road.closedBetween ? ", closed" : "");
    }
};

class EarlierOneTest : public SignInTest, public testing::WithParamInterface<EarlierOne>
{
};

TEST_P(EarlierOneTest, GoesOutOnlyOnceTheEarlierOneHasEnded)
{
    const auto [first, second, closedBetween] = GetParam();
    const int firstMode = submit(first, "anna");
    // Both roads close the panel with b2 before the second shopper opens it. They differ in
    // whether the first wait had run out by then, and in both the first request is still
    // unanswered.
    if (closedBetween) {
        tap("account.b2");
        settle();
    } else {
        seconds(31);
        ASSERT_TRUE(shows("No reply from the server"));
        tap("account.b2");
        settle();
    }
    const int secondMode = submit(second, "niran");
    seconds(3);
    EXPECT_EQ(server.modes(), QList{firstMode}) << "Niran waits for Anna's";
    EXPECT_TRUE(view("account.loadshow").visible);

    // From here on 2003 is answered as soon as it is posted, so the one reply to the first attempt
    // is enough to release the second.
    server.answer(2003, {{"ret", "1"}});
    server.reply(firstMode, Welcome);
    settle();
    EXPECT_FALSE(onStage("card")) << "hers is not heard, and the phone she was given is given back";
    EXPECT_EQ(server.modes(), (QList{firstMode, 2003, secondMode}));
    server.reply(secondMode, Welcome);
    seconds(3);
    EXPECT_TRUE(onStage("card"));
    EXPECT_EQ(server.posted(0).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Roads, EarlierOneTest,
                         testing::Values(EarlierOne{"b1", "b1", false},
                                         EarlierOne{"b2", "b2", true},
                                         EarlierOne{"b1", "b2", true}));

/// The server took Anna's log-in, which nobody heard, and gave her the phone: it is given back
/// at once, before Niran's goes out, and even a restart in between does not leave it hers.
enum class Then { NiranIsIn, NiranIsRefused, TheAppRestarts };

void PrintTo(Then then, std::ostream* out)
{
    // Indexed by the enumerator's value, so the names must keep the order in which Then lists
    // them.
    static const char* const Names[] = {"Niran is in", "Niran is refused", "the app restarts"};
    *out << Names[int(then)];
}

class UnheardAcceptanceTest : public SignInTest, public testing::WithParamInterface<Then>
{
};

TEST_P(UnheardAcceptanceTest, GivesThePhoneBackBeforeTheLaterOneGoesOut)
{
    // No answer is set for 2003 here, so the log-out stays open and Niran's log-in has to wait
    // behind it. That is why the modes stop at {1001, 2003} until a branch replies.
    submit("b1", "anna");
    tap("account.b2");
    settle();
    submit("b1", "niran");
    seconds(3);
    server.reply(1001, Welcome);
    settle();
    EXPECT_EQ(server.modes(), (QList{1001, 2003}));
    EXPECT_FALSE(onStage("card"));
    // With mlist "-1" a start leads to the welcome screen. The road on which Niran gets in puts
    // the member's config back before his log-in is accepted, since that asks for mode 0.
    server.answer(0, {{"mlist", "-1"}});

    switch (GetParam()) {
    case Then::TheAppRestarts:
        server.forgetRequests();
        restart();
        EXPECT_EQ(server.modes().first(), 2003) << "it is owed";
        // Leaves early because Niran's log-in was not sent before the restart, so the order
        // checked after the switch does not apply.
        return;
    case Then::NiranIsIn:
        server.reply(2003, {{"ret", "1"}});
        settle();
        server.answer(0, memberConfig());
        server.reply(1001, Welcome);
        seconds(3);
        EXPECT_TRUE(onStage("card"));
        break;
    case Then::NiranIsRefused:
        server.reply(2003, {{"ret", "1"}});
        settle();
        server.reply(1001, Refusal);
        settle();
        EXPECT_TRUE(onStage("account.warn"));
        break;
    }
    // Only the first three modes are compared, because an accepted log-in goes on to ask for more
    // and a refused one does not.
    EXPECT_EQ(server.modes().mid(0, 3), (QList{1001, 2003, 1001}));
    server.forgetRequests();
    restart();
    EXPECT_EQ(server.modes().first(), 0) << "nothing is owed";
}

INSTANTIATE_TEST_SUITE_P(Roads, UnheardAcceptanceTest,
                         testing::Values(Then::NiranIsIn, Then::NiranIsRefused,
                                         Then::TheAppRestarts));

/// Anna's log-in or sign-up may have reached the server, which then gives her the phone, and no
/// verdict comes: it is given back at once, and stays owed until the server answers, even across
/// a restart. One that never left owes nothing.
enum class NoVerdict { Dropped, NoRet, NeverAnswered, AppEnded, NeverLeft };

struct Unanswered
{
    const char* button;
    NoVerdict how;

    friend void PrintTo(const Unanswered& road, std::ostream* out)
    {
        static const char* const Names[] = {"dropped", "no ret", "never answered", "app ended",
                                            "never left"};
        *out << road.button << ", " << Names[int(road.how)];
    }
};

class NoVerdictTest : public SignInTest, public testing::WithParamInterface<Unanswered>
{
};

TEST_P(NoVerdictTest, GivesThePhoneBackUnlessNothingLeft)
{
    // In no case is 2003 answered, so a debt that was made is still open at the restart and must
    // be the first thing posted after it. Without a debt, the config request comes first.
    const auto [button, how] = GetParam();
    const int mode = submit(button, "anna");
    switch (how) {
    case NoVerdict::Dropped:
        server.fail(mode);
        break;
    case NoVerdict::NoRet:
        server.reply(mode, {{"error", "database"}});
        break;
    case NoVerdict::NeverAnswered:
        // Together with the 31 seconds below this makes 122, by which time the app has given up on
        // the request and posted 2003 without any reply or failure from the server.
        seconds(91);
        break;
    case NoVerdict::NeverLeft:
        // The failure says that the request did not leave the phone. The shopper sees the same
        // message, but the server cannot have given her anything, so no 2003 follows.
        server.fail(mode, 0, Http::Failure::Unsent);
        break;
    case NoVerdict::AppEnded:
        // The app ends while the attempt is open, without a failure to react to. The debt must
        // therefore be on record before any outcome is known, or the restart could not pay it.
        break;
    }
    const bool owed = how != NoVerdict::NeverLeft;
    if (how != NoVerdict::AppEnded) {
        seconds(31);
        EXPECT_TRUE(shows("No reply from the server"));
        EXPECT_EQ(server.modes(), (owed ? QList{mode, 2003} : QList{mode}));
    }
    server.forgetRequests();
    server.answer(0, {{"mlist", "-1"}});
    restart();
    EXPECT_EQ(server.modes().first(), owed ? 2003 : 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, NoVerdictTest,
                         testing::Values(Unanswered{"b1", NoVerdict::Dropped},
                                         Unanswered{"b2", NoVerdict::NoRet},
                                         Unanswered{"b1", NoVerdict::NeverAnswered},
                                         Unanswered{"b2", NoVerdict::AppEnded},
                                         Unanswered{"b1", NoVerdict::NeverLeft}));

/// A sign-up that ends without letting its member in leaves nothing of hers on the shared form:
/// not with the log-out that is owed, nor with the next member's posts.
class EndedSignUpTest : public SignInTest, public testing::WithParamInterface<bool>
{
};

TEST_P(EndedSignUpTest, TakesItsNumbersOffTheForm)
{
    const bool refused = GetParam();
    // Because 2003 keeps being refused, the debt from Anna's dropped log-in stays open through the
    // whole test, and log-outs go out both before and after the sign-up. The later ones would show
    // numbers left on the form.
    server.refuse(2003);
    submit("b1", "anna");
    server.fail(1001);
    seconds(31);
    ASSERT_EQ(server.modes(), (QList{1001, 2003})) << "a log-out is owed, and refused";
    tap("account.b2");
    settle();
    submit("b2", "niran");
    settle();
    ASSERT_EQ(server.modes().last(), 1004);
    if (refused)
        server.reply(1004, Refusal);
    else
        server.fail(1004);
    seconds(31);
    tap("account.b2");
    settle();
    submit("b1", "mali");
    settle();
    const QList<Form> logOuts = server.posted(2003);
    // The first log-out was posted before the sign-up and proves nothing about it. Asking for
    // three makes sure that the loop also sees later ones.
    ASSERT_GE(logOuts.size(), 3);
    for (const Form& post : logOuts)
        EXPECT_FALSE(post.has("val")) << post["val"].toStdString();
}

INSTANTIATE_TEST_SUITE_P(RefusedOrDropped, EndedSignUpTest, testing::Bool());

TEST_F(SignInTest, EnterSubmitsOnlyTheOpenLoginForm)
{
    open("b1");
    app().type("account.usertxt", "mali");
    app().type("account.pwdtxt", "secret");
    tap("account.b2");
    // The panel has been told to close but is still on its way out, with both fields filled when
    // b2 was pressed. Enter must already do nothing.
    app().key("Enter");
    settle();
    EXPECT_FALSE(view("coverall").visible);

    open("b2");
    app().type("account.phone", "0899999999");
    app().type("account.nid", "1");
    // The sign-up form does not submit on Enter, even with both fields filled.
    app().key("Enter");
    tap("account.b2");
    settle();
    EXPECT_TRUE(server.posts.isEmpty());

    open("b1");
    // Closing the panel has cleared both fields. Joining the two texts checks them in one
    // comparison.
    EXPECT_EQ(text("account.usertxt") + text("account.pwdtxt"), "");
    app().type("account.usertxt", "mali");
    app().type("account.pwdtxt", "secret");
    app().key("Enter");
    EXPECT_EQ(server.modes(), QList{1001});
}

TEST_F(SignInTest, ThePasswordShowsOnlyWhileTheEyeIsHeld)
{
    open("b1");
    app().type("account.pwdtxt", "secret");
    EXPECT_FALSE(shows("secret"));
    const QPointF eye = view("account.eye").rect.center();
    // The finger lifts on the eye itself and then at two places away from it. The password must
    // hide each time, and a release outside the eye must not close the panel either.
    for (const QPointF lifted : {eye, QPointF(540, 900), QPointF(20, 20)}) {
        app().press(eye);
        EXPECT_TRUE(shows("secret"));
        app().release(lifted);
        EXPECT_FALSE(shows("secret"));
    }
    EXPECT_TRUE(onStage("account"));
}

TEST_F(SignInTest, TheButtonUnderTheReleaseActs)
{
    const auto centre = [this](const QString& name) {
        return view("account." + name).rect.center();
    };
    open("b2");
    // Takes out the events of opening the panel, so that the list read at the end holds those of
    // the two drags alone.
    app().events();
    // The form is empty, so submitting it would raise the warning. Its absence shows that a press
    // begun on b1 does not count when it ends elsewhere, while the second drag ticks the box it
    // ends on.
    drag(centre("b1"), centre("bg"));
    EXPECT_FALSE(view("account.warn").visible);
    drag(centre("b1"), centre("b3"));
    EXPECT_FALSE(view("account.warn").visible);
    EXPECT_EQ(view("account.ind").frame, 2);
    EXPECT_EQ(view("account.b1").alpha, 0);
    EXPECT_EQ(app().events().haptics, (QList{0, 0, 1}));
}

TEST_F(SignInTest, OnlyAnotherMembersLoginDropsAllThatAForgottenDeviceHolds)
{
    const QString picture = "QV/CachesImg/Profile/pf.img";
    // Makes the app a member's first, so that the phone has a number on record to compare the next
    // log-in with.
    restart();
    server.answer(1001, {{"ret", "1"}, {"haspf", "1"}});
    // The matching number has to come first: each round leaves its own number in the stored
    // config, and after 0899999999 the other one would count as a different member.
    for (const auto& [number, same] : {std::pair{"0812345678", true}, {"0899999999", false}}) {
        storeCaches();
        phone().privateStorage.write(picture, tinyPng(Qt::red, {4, 4}));
        server.answer(0, {{"mlist", "-1"}, {"pdpa", "1"}});
        restart();
        server.answer(0, memberConfig({{"phone", number}}));
        open("b1");
        logIn("somebody", "secret");
        seconds(3);
        EXPECT_EQ(cachesLeft().isEmpty(), !same);
        EXPECT_EQ(phone().privateStorage.read(picture).has_value(), same);
        EXPECT_EQ(view("pf.imgplace").children, same ? 1 : 0);
        EXPECT_TRUE(cacheFile("config").value_or("").contains(number));
    }
}

TEST_F(SignInTest, APictureAskedForBeforeALoginIsNotKeptAfterIt)
{
    const QString portrait = "AppProfile/PF-" + md5(phone().system.about.id) + ".img";
    server.holdFile(portrait);
    server.answer(0, {{"pdpa", "1"}, {"mlist", "-1"}});
    restart();
    ASSERT_EQ(pictureDownloads(), 1);

    server.answer(0, memberConfig());
    open("b1");
    logIn("mali", "secret");
    server.reply(1001, Welcome);
    seconds(3);
    // The download was asked for before the log-in and arrives after it. It may be neither shown
    // nor written to storage, because the phone has changed hands in between.
    server.deliver(portrait, tinyPng());
    settle();
    EXPECT_EQ(view("pf.imgplace").children, 0);
    EXPECT_FALSE(phone().privateStorage.read("QV/CachesImg/Profile/pf.img"));
}

TEST_F(SignInTest, ThePanelArrivesInTheMiddleOfAStageThatTurnsMeanwhile)
{
    tap("firstscreen.btnlist.b2");
    // Five frames in, the panel is still moving towards the middle of the old stage. It must end
    // at the middle of the new one, 2160 / 2 by 1080 / 2, so a target fixed at the start would
    // miss.
    frames(5);
    app().device({{"size", QJsonArray{2160, 1080}}});
    settle();
    EXPECT_EQ(view("account.bg").rect.center(), QPointF(1080, 540));
    EXPECT_LE(view("account.bg").rect.height(), 1080);
}

TEST_F(SignInTest, ASignUpIsCheckedBeforeItIsSent)
{
    open("b2");
    // A missing field gives frame 3 and is checked before the number's length, as the empty phone
    // shows. The last two numbers both have nine digits, one short of the accepted 0899999999; the
    // dash, space and letter do not make up for it.
    const std::tuple<QString, QString, int> cases[] = {
        {"", "1", 3}, {"0899999999", "", 3}, {"089999999", "1", 2}, {"089-999 999x", "1", 2}};
    for (const auto& [phoneNumber, nid, warning] : cases) {
        signUp(phoneNumber, nid);
        EXPECT_TRUE(view("account.warn").visible);
        EXPECT_EQ(view("account.warn").frame, warning) << phoneNumber.toStdString();
    }
    EXPECT_TRUE(server.posts.isEmpty());

    server.answer(1004, Refusal);
    signUp("0899999999", "1");
    EXPECT_EQ(server.lastPosted(1004)["val"], "0899999999|1");
    EXPECT_EQ(view("account.warn").frame, 1);
    // A refused sign-up clears the phone number and keeps the nid, so the shopper has to type only
    // the number again.
    EXPECT_EQ(text("account.phone"), "");
    EXPECT_EQ(text("account.nid"), "1");
}

TEST_F(SignInTest, APanelOnItsWayOutTakesNoMorePresses)
{
    server.answer(1004, {{"ret", "1"}});
    open("b2");
    signUp("0899999999", "1234");
    // The acceptance has already come, but without settling the panel is still on the stage as it
    // leaves. Presses in this gap must neither send a second sign-up nor tick the box.
    ASSERT_TRUE(onStage("account"));
    tap("account.b1");
    tap("account.b3");
    EXPECT_EQ(view("account.ind").frame, 1);
    settle();
    EXPECT_EQ(server.posted(1004).size(), 1);
    EXPECT_EQ(server.posted(0).size(), 1);
}

TEST_F(SignInTest, TheTermsOpenInTheBrowserAndTheBoxStartsUnticked)
{
    open("b2");
    tap("account.b0");
    EXPECT_EQ(app().events().urls, QStringList{"https://shop.test/pdpa.php?lang=0"});
    // The third press leaves the box ticked at frame 2, so finding frame 1 after reopening proves
    // that the panel resets it.
    for (const int frame : {2, 1, 2}) {
        tap("account.b3");
        EXPECT_EQ(view("account.ind").frame, frame);
    }
    tap("account.b2");
    settle();
    open("b2");
    EXPECT_EQ(view("account.ind").frame, 1);
}

TEST_F(SignInTest, ASignUpDropsWhatWasStoredAndGoesOnWithTheNumbersItSent)
{
    const QString picture = "QV/CachesImg/Profile/pf.img";
    storeCaches();
    phone().privateStorage.write(picture, "old");
    // Holding the config reply stops the app just after the acceptance. The number posted below
    // can then only come from the sign-up, not from a config.
    server.hold(0);
    open("b2");
    signUp("0899999999", "1234");
    // Changes the field while the sign-up is on its way. What is registered later must be the
    // number that was sent, not the one now in the field.
    app().type("account.phone", "0800000000");
    server.reply(1004, {{"ret", "1"}});
    net();

    // A sign-up drops more than a first log-in does: of the six caches only maploc stays, and the
    // stored picture goes too.
    EXPECT_EQ(cachesLeft(), QStringList{"maploc"});
    EXPECT_FALSE(phone().privateStorage.read(picture));
    app().call("AccountUpdate");
    EXPECT_EQ(server.lastPosted("APP_Reg.php")["Phone"], "0899999999");

    server.reply(0, memberConfig({{"usern", ""}}));
    seconds(3);
    EXPECT_FALSE(view("firstscreen").visible);
    EXPECT_TRUE(onStage("card"));
}

} // namespace
} // namespace tirvo
