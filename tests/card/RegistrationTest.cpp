/*
 * Drives the registration of a member without a card against a fake server: the phone number
 * (request 1002), the personal details (1003), then the card load (3). Tests either prepare
 * replies with server.answer() before sending, or leave a post open and settle it later with
 * server.reply() or server.fail(), which take the oldest open post unless given an index. Thirty
 * seconds without an answer bring up an alert while the post stays open, and many tests ask what a
 * late answer may still do.
 */
#include "CardTest.h"
#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "card/RegistrationDetails.h"

#include <QDirIterator>

namespace tirvo {
namespace {

const QString Details = "card.reg.nameinfo.";

class RegistrationTest : public CardTest
{
protected:
    // A phone number given here counts as accepted, so a test can go straight to fillDetails();
    // without one the member starts on the phone step and needs sendPhone().
    void startWithoutCard(const QString& phone = {})
    {
        Form unknown{{"phone", phone}};
        // These are blank in the record, so a national id or address found in a later post must
        // have come from another source.
        for (const char* variable : {"usern", "uname", "ulname", "email", "g", "bd", "nid", "adr"})
            unknown.set(variable, "");
        startAsMember(unknown);
    }

    // Only for a number that the app lets through: a malformed one brings an alert instead of the
    // Confirm choice, so that test types and taps by itself.
    void sendPhone(const QString& typed)
    {
        app().type("card.reg.main.txt", typed);
        tap("card.reg.main.btn");
        choose("Confirm");
        settle();
    }

    // The inputs hold stray blanks and capitals that the post must not: "An na" goes out as
    // "Anna", and "Anna D" as the user name "annad". The date and the gender come from a picker
    // and a choice, not from typing.
    void fillDetails()
    {
        app().type(Details + "txt1", "An na");
        app().type(Details + "txt2", "Dee");
        tap(Details + "btnset1.btn");
        app().pickDate({2001, 2, 3});
        tap(Details + "btnset2.btn");
        choose("Female");
        app().type(Details + "txt5", " anna@mail.test");
        app().type(Details + "txt6", "Anna D");
        app().type(Details + "txt7", "sec ret");
    }

    void sendDetails()
    {
        tap(Details + "btn");
        choose("Register");
        settle();
    }

    /// Sends her details, gives up on the reply, and closes the alert that says so.
    void sendDetailsAndGiveUp()
    {
        startWithoutCard("0891112222");
        fillDetails();
        sendDetails();
        // No answer is prepared for 1003, so the wait runs out here. The post itself stays open at
        // the fake server, and a later reply() can still answer it.
        seconds(30);
        choose("Close");
    }
};

TEST(RegistrationDetails, AreRefusedForTheFirstThingThatIsWrong)
{
    using D = RegistrationDetails;
    // Listed from the last check to the first. Faults pile up, as none is put right again, so each
    // new one must be reported ahead of those before it: with the short password still in place,
    // the bad address is named first.
    const std::tuple<QString D::*, QString, QString> faults[] = {
        {&D::password, "12 345", "Please set secure passwords"},
        {&D::email, "anna@mail", "Email not correct"},
        {&D::password, " ", "Please assign your password"},
        {&D::userName, "", "Please assign your username"},
        {&D::email, "", "Please input your Email"},
        {&D::g, "", "Please input your gender"},
        {&D::bd, "", "Please input your birthday"},
        {&D::lastName, "D ", "Please input your surname"},
        {&D::firstName, "A", "Please input your name"}};

    // Names and password are as short as they may be: two letters, two letters, and six
    // characters. "12 345" below falls to five once its blank is gone.
    D details{"An", "De", "2001-02-03", "0", "anna@mail.test", "a", "123456"};
    EXPECT_FALSE(details.normalised().refusal());
    for (const auto& [field, value, title] : faults) {
        details.*field = value;
        // The title holds its languages side by side, split by a bar, with the English first.
        // Without a refusal the title is empty, so the comparison fails instead of reading a
        // missing value.
        EXPECT_EQ(details.normalised().refusal().value_or(Refusal()).title.section(u'|', 0, 0),
                  title);
    }
}

TEST(RegistrationDetails, KnowAnEmailAddress)
{
    for (const char* good : {"a.b+c@Mail-1.co.TH", "\"a@b\"@x.io", "a@[10.0.0.1]", "สมชาย@x.th"})
        EXPECT_TRUE(isEmailAddress(good)) << good;
    // The last entry ends in a line break, which a pattern closed with a plain $ could let
    // through. An address in brackets needs four numbers, and a domain must end in at least two
    // letters.
    for (const char* bad : {"a..b@x.io", ".a@x.io", "a@b@x.io", "a,b@x.io", "a@x.i", "a@x.i0",
                            "a@x..io", "a@[10.0.1]", "@x.io", "a@x.io\n"})
        EXPECT_FALSE(isEmailAddress(bad)) << bad;
}

TEST_F(RegistrationTest, LeadsThroughBothStepsToTheCardAndKeepsTheDetailsToThatPost)
{
    server.answer(1002, {{"ret", "1"}});
    server.answer(1003, {{"ret", "1"}});
    startWithoutCard();
    EXPECT_FALSE(view("card.card").visible);
    EXPECT_FALSE(view("card.reg.nameinfo").visible);

    sendPhone("+089-111 2222");
    EXPECT_EQ(server.lastPosted(1002)["val"], "0891112222");
    EXPECT_FALSE(app().dialog());
    fillDetails();
    EXPECT_EQ(text(Details + "txt3"), "03/02/01");
    EXPECT_FALSE(shows("sec"));
    sendDetails();

    const Form sent = server.lastPosted(1003);
    const Form expected{
        {"phone", "0891112222"}, {"fn", "Anna"},    {"ln", "Dee"},
        {"bd", "2001-02-03"},    {"g", "0"},        {"mail", "anna@mail.test"},
        {"usn", "annad"},        {"pwd", "secret"}, {"pwdmd5", "5eb65d433a752f20d1da4eb86c784c8a"}};
    for (const auto& [name, value] : expected.fields())
        EXPECT_EQ(sent[name], value);
    EXPECT_EQ(dialog().title, "Success!");
    choose("OK");
    EXPECT_EQ(qrOnStage(), "M0812345678");

    for (const auto& [name, value] : expected.fields())
        EXPECT_FALSE(server.lastPosted(3).has(name)) << qPrintable(name);
    EXPECT_EQ(text(Details + "txt7"), "");
    QDirIterator files(environment.value("TIRVO_HOME"), QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext());
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("secret"));
    }
}

TEST_F(RegistrationTest, StaysOnThePhoneStepUntilTheServerAcceptsANumber)
{
    startWithoutCard();
    // Nine digits are left once the blanks are gone, one short of 0891112222. The input keeps the
    // cleaned digits, whereas a number already taken empties it.
    app().type("card.reg.main.txt", "089 111 222");
    tap("card.reg.main.btn");
    EXPECT_EQ(dialog().title, "Mobile phone number not correct");
    EXPECT_EQ(text("card.reg.main.txt"), "089111222");
    choose("OK");

    server.answer(1002, {{"ret", "-1"}});
    sendPhone("0891112222");
    EXPECT_EQ(dialog().title, "Sorry, this number is already registered.");
    EXPECT_EQ(text("card.reg.main.txt"), "");
    choose("OK");

    // An answer with an error and no ret counts neither as accepted nor as taken: closing its
    // alert leaves the member on the phone step.
    server.answer(1002, {{"error", "busy"}});
    sendPhone("0891112222");
    choose("Close");
    EXPECT_FALSE(app().dialog());
    EXPECT_FALSE(view("card.reg.nameinfo").visible);
}

TEST_F(RegistrationTest, ALateReplyAcceptsTheNumberThatWasSent)
{
    startWithoutCard();
    sendPhone("0891112222");
    seconds(30);
    choose("Close");
    // Typed but not sent. The reply below belongs to the earlier post, so the registration must
    // carry 0891112222 and not what the input holds by then.
    app().type("card.reg.main.txt", "0800000000");
    server.reply(1002, {{"ret", "1"}});
    settle();
    fillDetails();
    sendDetails();
    EXPECT_EQ(server.lastPosted(1003)["phone"], "0891112222");
}

/// A number sent, given up on and then replaced: what the server says of it comes too late.
class ReplacedNumberTest : public RegistrationTest, public testing::WithParamInterface<Form>
{
};

TEST_P(ReplacedNumberTest, AReplyForANumberThatWasReplacedDoesNothing)
{
    startWithoutCard();
    sendPhone("0891111111");
    seconds(30);
    choose("Close");
    // Set only now, after the first number's post has gone out, so it answers the second post and
    // leaves the first one open for the reply below.
    server.answer(1002, {{"ret", "1"}});
    sendPhone("0892222222");
    EXPECT_TRUE(view("card.reg.nameinfo").visible);
    fillDetails();

    server.reply(1002, GetParam());
    settle();
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(text(Details + "txt1"), "An na");
    EXPECT_EQ(text(Details + "txt5"), " anna@mail.test");
    EXPECT_EQ(app().root().core().member.Phone, "0892222222");
    server.answer(1003, {{"ret", "1"}});
    sendDetails();
    EXPECT_EQ(server.lastPosted(1003)["phone"], "0892222222");
    EXPECT_EQ(dialog().title, "Success!");
}

// The first form carries details that would overwrite the filled inputs if it were heard, the
// second a refusal that would raise an alert.
INSTANTIATE_TEST_SUITE_P(AcceptedOrRefused, ReplacedNumberTest,
                         testing::Values(Form{{"ret", "1"}, {"fn", "Somsak"}, {"email", "s@x.th"}},
                                         Form{{"ret", "-1"}}));

/// The details sent again after a give-up: the server creates the account once, and then refuses
/// the other post, or accepts it too.
class SentTwiceTest : public RegistrationTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(SentTwiceTest, AnAcceptanceSettlesTheRegistration)
{
    sendDetailsAndGiveUp();
    sendDetails();
    ASSERT_EQ(server.posted(1003).size(), 2);
    const qsizetype cardLoads = server.posted(3).size();

    server.reply(1003, {{"ret", "1"}});
    settle();
    EXPECT_EQ(dialog().title, "Success!");
    choose("OK");
    server.reply(1003, {{"ret", GetParam()}});
    settle();
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(server.posted(3).size(), cardLoads + 1);
    EXPECT_EQ(qrOnStage(), "M0812345678");
}

INSTANTIATE_TEST_SUITE_P(RefusedOrAccepted, SentTwiceTest, testing::Values("0", "1"));

/// The details sent, given up on, and sent again with another user name: the server took the first
/// and refuses the second as a duplicate, its refusal coming first or last. The account it made is
/// the member's.
class ChangedDetailsTest : public RegistrationTest, public testing::WithParamInterface<bool>
{
};

TEST_P(ChangedDetailsTest, TheAccountTheServerMadeIsTheMembers)
{
    const bool refusalFirst = GetParam();
    sendDetailsAndGiveUp();
    app().type(Details + "txt6", "Anna B");
    sendDetails();
    ASSERT_EQ(server.posted(1003).size(), 2);
    const qsizetype cardLoads = server.posted(3).size();

    if (refusalFirst) {
        // Index 1 picks the second of the two open posts; the first stays open and is accepted
        // below.
        server.reply(1003, {{"ret", "0"}}, 1);
        settle();
        EXPECT_EQ(dialog().title, "Duplicated account");
        choose("OK");
    }
    server.reply(1003, {{"ret", "1"}});
    settle();
    EXPECT_EQ(dialog().title, "Success!");
    choose("OK");
    if (!refusalFirst) {
        server.reply(1003, {{"ret", "0"}});
        settle();
    }
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(server.posted(3).size(), cardLoads + 1);
    EXPECT_EQ(qrOnStage(), "M0812345678");
    // "Anna D" went out first, as annad. The name typed later belongs to the refused post and must
    // not stay on the member.
    EXPECT_EQ(app().root().core().member.USERN, "annad");
}

INSTANTIATE_TEST_SUITE_P(RefusalLastOrFirst, ChangedDetailsTest, testing::Bool());

/// The ordinary road there: sent again after the give-up, refused as a duplicate because the first
/// post made the account, and sent a third time with another user name, before the first one's
/// acceptance comes.
TEST_F(RegistrationTest, AnAcceptanceThatComesAfterANewerRequestStillSettlesTheRegistration)
{
    sendDetailsAndGiveUp();
    sendDetails();
    server.reply(1003, {{"ret", "0"}}, 1);
    settle();
    EXPECT_EQ(dialog().title, "Duplicated account");
    choose("OK");
    EXPECT_EQ(text(Details + "txt6"), "");
    app().type(Details + "txt6", "annab");
    sendDetails();
    ASSERT_EQ(server.posted(1003).size(), 3);
    EXPECT_EQ(server.lastPosted(1003)["usn"], "annab");
    const qsizetype cardLoads = server.posted(3).size();

    // Posts one and three are open, and this answers the first, although the app has a newer one
    // under way whose wait must end with it.
    server.reply(1003, {{"ret", "1"}});
    settle();
    EXPECT_EQ(dialog().title, "Success!");
    choose("OK");
    EXPECT_FALSE(app().dialog()) << "no progress is left up";
    server.reply(1003, {{"ret", "1"}});
    settle();
    // As long as the wait that ends in a no-reply alert: one left running would show itself by
    // now.
    seconds(30);
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(server.posted(3).size(), cardLoads + 1);
    EXPECT_EQ(app().root().core().member.USERN, "annad");
    EXPECT_EQ(qrOnStage(), "M0812345678");
}

/// The server answers the first post only after its time in the ledger, which ends the next
/// member's wait for it but not the member's own hearing of it: alone, or once the details have
/// been sent again and refused as a duplicate.
class LateAcceptanceTest : public RegistrationTest, public testing::WithParamInterface<bool>
{
};

TEST_P(LateAcceptanceTest, IsHeardWhileTheMemberStays)
{
    sendDetailsAndGiveUp();
    if (GetParam()) {
        sendDetails();
        server.reply(1003, {{"ret", "0"}}, 1);
        settle();
        EXPECT_EQ(dialog().title, "Duplicated account");
        choose("OK");
    }
    const qsizetype cardLoads = server.posted(3).size();
    seconds(90);
    server.reply(1003, {{"ret", "1"}});
    settle();
    EXPECT_EQ(dialog().title, "Success!");
    choose("OK");
    EXPECT_EQ(server.posted(3).size(), cardLoads + 1);
    EXPECT_EQ(qrOnStage(), "M0812345678");
}

INSTANTIATE_TEST_SUITE_P(AloneOrAfterARefusal, LateAcceptanceTest, testing::Bool());

/// The details sent again after a give-up, while the first post may still be at the server: that
/// the second never left does not make the registration one that nothing of went out. The first
/// is still heard, or has been lost already.
class SentAgainUnsentTest : public RegistrationTest, public testing::WithParamInterface<bool>
{
};

TEST_P(SentAgainUnsentTest, SaysNoReplyRatherThanNothingSent)
{
    const bool firstLost = GetParam();
    sendDetailsAndGiveUp();
    sendDetails();
    ASSERT_EQ(server.posted(1003).size(), 2);
    if (firstLost) {
        server.fail(1003);
        settle();
    }
    // Once the first post has been lost, the second is the only one open and moves to index 0.
    server.fail(1003, firstLost ? 0 : 1, Http::Failure::Unsent);
    settle();
    EXPECT_EQ(dialog().title, "No reply from the server");
    choose("Close");
    if (!firstLost) {
        server.reply(1003, {{"ret", "1"}});
        settle();
        EXPECT_EQ(dialog().title, "Success!");
    }
}

INSTANTIATE_TEST_SUITE_P(FirstOnItsWayOrLost, SentAgainUnsentTest, testing::Bool());

TEST_F(RegistrationTest, ATakenUserNameEmptiesOnlyThatInput)
{
    server.answer(1003, {{"ret", "0"}});
    startWithoutCard("0891112222");
    fillDetails();
    sendDetails();
    EXPECT_EQ(dialog().title, "Duplicated account");
    choose("OK");
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(text(Details + "txt6"), "");
    // The other inputs keep their content, in the tidied form that was sent: "An na" has become
    // "Anna".
    EXPECT_EQ(text(Details + "txt1"), "Anna");
    EXPECT_FALSE(view("card.card").visible);
}

TEST_F(RegistrationTest, TakesWhatTheServerKnowsButNeverPassesItOnToTheNextMember)
{
    server.answer(1002, {{"ret", "1"},
                         {"fn", "Somsak"},
                         {"ln", "Meesuk"},
                         {"email", "s@mail.test"},
                         {"bd", "1980-12-31"},
                         {"gender", "0"},
                         {"nid", "3100000000001"},
                         {"addr", "9 Hill Road"}});
    server.answer(1003, {{"ret", "1"}});
    startWithoutCard();
    sendPhone("0891112222");
    EXPECT_EQ(text(Details + "txt4"), "Male");
    app().type(Details + "txt6", "somsak");
    app().type(Details + "txt7", "secret");
    sendDetails();
    choose("OK");
    // The reply and the post code the gender the opposite way round: "0" in the reply shows as
    // Male, and Male is posted as "1", while Female in fillDetails() goes out as "0".
    EXPECT_EQ(server.lastPosted(1003)["g"], "1");
    EXPECT_EQ(server.lastPosted(1003)["nid"], "3100000000001");
    EXPECT_EQ(server.lastPosted(1003)["adr"], "9 Hill Road");

    Member& member = app().root().core().member;
    // The next member comes with a phone number and nothing else. What the earlier number's reply
    // filled in, such as the birthday, national id and address, must be gone once the card is
    // built again.
    app().root().core().server.beginVisit();
    member.take({{"phone", "0893334444"}});
    app().call("CARDINI");
    settle();
    EXPECT_EQ(text(Details + "txt3"), "");
    fillDetails();
    sendDetails();
    EXPECT_EQ(server.lastPosted(1003)["phone"], "0893334444");
    EXPECT_FALSE(server.lastPosted(1003).has("nid") || server.lastPosted(1003).has("adr"));
}

TEST_F(RegistrationTest, CarriesTheNationalIdOfASignUp)
{
    startWithoutCard("0891112222");
    Member& member = app().root().core().member;
    member.NID = "3100000000001";
    // The id is in the record only while the sign-up is announced, so the registration has to keep
    // it from that moment for the post.
    member.signedUp.notify();
    member.NID.clear(); // as a configuration reply that lacks it does
    app().call("CARDINI");
    settle();
    fillDetails();
    sendDetails();
    EXPECT_EQ(server.lastPosted(1003)["nid"], "3100000000001");
}

TEST_F(RegistrationTest, KeepsTheNumbersOwnDetailsWhenTheCardIsBuiltAgain)
{
    // The member's record holds no national id and no address; the number's reply does.
    server.answer(1002, {{"ret", "1"}, {"nid", "3100000000001"}, {"addr", "9 Hill Road"}});
    server.answer(1003, {{"ret", "1"}});
    startWithoutCard();
    sendPhone("0891112222");
    // The details are filled in straight after this, with no second sendPhone(): building the card
    // again must neither undo the accepted number nor drop what its reply brought.
    app().call("CARDINI");
    settle();
    fillDetails();
    sendDetails();
    EXPECT_EQ(server.lastPosted(1003)["nid"], "3100000000001");
    EXPECT_EQ(server.lastPosted(1003)["adr"], "9 Hill Road");
}

TEST_F(RegistrationTest, TheBackButtonLogsOutWithoutAsking)
{
    startWithoutCard();
    tap("card.reg.main.btnbackmenu");
    EXPECT_EQ(server.posted(2003).size(), 1);
}

} // namespace
} // namespace tirvo
