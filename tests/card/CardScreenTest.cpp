/*
 * Plays a shopper with the member card on the stage and compares the card's layers, texts and QR
 * code with the record the server sent. The record is one string of fields parted by a bar;
 * serveCard() replaces some by index, and a pull on the card fetches it through mode 3. The tests
 * then disturb that path with bad or late replies, interrupted slides, tilts and a log-out.
 */
#include "CardTest.h"
#include "app/AppRoot.h"
#include "app/CoreRoom.h"

namespace tirvo {
namespace {

using CardScreenTest = CardTest;

TEST_F(CardScreenTest, ShowsTheMembersCardAndKeepsItForOffline)
{
    serveCard({{0, "0899999999"}, {5, "3"}, {6, "12480.5"}});
    startAsMember();

    EXPECT_EQ(view("card").y, Rest);
    EXPECT_EQ(qrOnStage(), "M0899999999");
    EXPECT_TRUE(shows("Mali Jaidee"));
    EXPECT_TRUE(shows("12,480.5"));
    EXPECT_FALSE(onStage("card.reg"));
    const Member& member = app().root().core().member;
    EXPECT_EQ(member.cardNumber, "0899999999");
    EXPECT_EQ(member.MEMBERLEVEL, 3);
    EXPECT_EQ(member.MONEY, 300.5);

    // Neither the network nor the server can supply the card now, so the 0899999999 in the code
    // must come from what was stored.
    server.hold(3);
    restart({{"online", false}});
    EXPECT_EQ(qrOnStage(), "M0899999999");
}

TEST_F(CardScreenTest, EachLevelHasAFaceOfItsOwnAndTheHighestTwoShowNoPoints)
{
    startAsMember();
    QSet<QRgb> faces;
    for (int level = 10; level >= 0; --level) {
        SCOPED_TRACE(level);
        serveCard({{5, QString::number(level)}});
        reload();
        // Frames count from 1 and levels from 0, so level 10 shows frame 11. Points show up to
        // level 8 and are gone at 9 and 10.
        EXPECT_EQ(view("card.card.bg").frame, level + 1);
        EXPECT_EQ(view("card.card.l3").frame, level + 1);
        EXPECT_EQ(view("card.card.l1.t.p").visible, level < 9);
        EXPECT_EQ(view("card.card.l2.t.mpoint").visible, level < 9);
        // Frame numbers alone would not reveal two levels with the same picture. One pixel of each
        // face goes into a set, which must end with 11 colours.
        faces += app().shot().pixel(540, 330);
    }
    EXPECT_EQ(faces.size(), 11);
}

TEST_F(CardScreenTest, WarnsOfExpiryOnlyWhenAskedToAndPointsDoExpire)
{
    startAsMember();
    for (const auto& [points, flag, warns] :
         {std::tuple{"0", "1", false}, {"1250", "1", true}, {"1250", "0", false}}) {
        serveCard({{9, "2019-03-05"}, {10, points}, {11, flag}});
        reload();
        EXPECT_EQ(onStage("card.card.expire"), warns) << points << ' ' << flag;
    }
    // The last round had the flag at "0", so the line is off the stage here, but its text is
    // filled in all the same.
    EXPECT_EQ(text("card.card.expire.dt"), "1,250 points expiring 05 Mar 2019");

    // The phone's Buddhist calendar must not change the year, which would otherwise read 2019 +
    // 543 = 2562.
    restart({{"language", "th-TH"}, {"buddhist", true}});
    EXPECT_EQ(text("card.card.expire.dt"), "1,250 แต้มจะหมดอายุใน 05 มี.ค. 2019");
}

TEST_F(CardScreenTest, ABadRecordShowsWhatItHasAndAReplyWithoutOneChangesNothing)
{
    // Level -7 must show the face of level 0, frame 1, and points that cannot be read count as 0.
    // The card number is intact, so the code still works.
    server.answer(3, {{"cardinfo", "0812345678¦¦¦Mali¦¦-7¦many¦¦¦soon¦5¦1"}});
    startAsMember();
    EXPECT_EQ(qrOnStage(), "M0812345678");
    EXPECT_EQ(text("card.card.l2.t.mpoint"), "0");
    EXPECT_EQ(view("card.card.bg").frame, 1);

    const auto stored = cacheFile("card");
    server.answer(3, {{"error", "busy"}});
    pull(500);
    seconds(8);
    EXPECT_EQ(cacheFile("card"), stored);
    EXPECT_EQ(view("card").y, Rest);
}

TEST_F(CardScreenTest, OnlyAPullPastTheThresholdReloadsAndTheCardReturnsFromThere)
{
    startAsMember();
    server.forgetRequests();
    server.hold(3);
    // One unit short of the threshold: 324 lets the card fall back without a request, 325 posts
    // mode 3.
    pull(324);
    settle();
    EXPECT_TRUE(server.posted(3).isEmpty());
    EXPECT_EQ(view("card").y, Rest);

    pull(325);
    settle();
    EXPECT_EQ(view("card").y, Rest + 200);
    server.reply(3, memberCard());
    // A single frame after the reply the card must have started up from Rest + 200, and it reaches
    // Rest only after settling.
    frames(1);
    EXPECT_LT(view("card").y, Rest + 200);
    settle();
    EXPECT_EQ(view("card").y, Rest);
    EXPECT_EQ(view("card").frame, 2);
}

TEST_F(CardScreenTest, ALateReplyStaysOffAnotherScreen)
{
    startAsMember();
    server.hold(3);
    pull(500);
    server.answer(9, {});
    openMenu(12);
    server.reply(3, memberCard());
    // Looks during the change of screens as well as after it, since a late reply could bring the
    // card back for a moment.
    frames(20);
    EXPECT_FALSE(onStage("card.card.btn"));
    settle();
    EXPECT_FALSE(view("card").visible);
}

TEST_F(CardScreenTest, ATapThatCatchesTheCardSlidingInDoesNotStrandIt)
{
    startAsMember();
    openMenu(12);
    tap("m1");
    // After 12 frames the card is still more than 100 below its place. The tap that turns it must
    // not stop the slide there.
    frames(12);
    ASSERT_GT(view("card").y, Rest + 100);
    turnToWallet();
    EXPECT_EQ(view("card").y, Rest);
}

TEST_F(CardScreenTest, TiltMovesTheLayersWithinItsRangeAndTheCodeStillReads)
{
    const auto tilt = [this](double roll, double pitch) {
        app().device({{"tilt", QJsonArray{roll, pitch}}});
        settle();
    };
    startAsMember();
    tilt(25.5, 70.5);
    const std::map<QString, QPointF> places{
        {"l1", {7.5, 762}},         {"l2", {12.5, 769.222}},    {"l3", {22.5, 772}},
        {"qr", {10, 672.333}},      {"sha", {85, 957.778}},     {"light", {-416, 155.556}},
        {"light2", {400, 155.556}}, {"backsha", {300, 488.889}}};
    const auto expectPlaces = [&] {
        for (const auto& [layer, place] : places) {
            EXPECT_NEAR(view("card.card." + layer).x, place.x(), 0.01) << layer.toStdString();
            EXPECT_NEAR(view("card.card." + layer).y, place.y(), 0.01) << layer.toStdString();
        }
    };
    expectPlaces();
    // A pitch of 130 and a roll of 50 are out of range and leave the layers where they were. So
    // does a tilt within range while the wallet side is showing.
    tilt(0, 130);
    tilt(50, 0);
    tap("card.card.btn");
    tilt(10, 10);
    expectPlaces();

    // Each round begins on the wallet side, where the pay code is read. The reload brings the
    // member's side back for its own code, and turning again prepares the next round.
    for (const QPointF extreme : {QPointF(49, 119), QPointF(-49, -119)}) {
        tilt(extreme.x(), extreme.y());
        EXPECT_TRUE(payDigits().endsWith("0812345678"));
        reload();
        tilt(extreme.x(), extreme.y());
        EXPECT_EQ(qrOnStage(), "M0812345678");
        turnToWallet();
    }
}

TEST_F(CardScreenTest, NothingOfTheMemberOutlivesALogOut)
{
    startAsMember();
    // Turning the card and then the phone draws all three codes before the log-out, so the empty
    // holders below show that they were removed.
    turnToWallet();
    resizeTo(2160, 1080);
    settle();
    app().call("LOGOUT");
    settle();

    EXPECT_FALSE(view("rv").visible);
    for (const QString& holder : {Wallet + ".qr", QString("card.card.qr"), QString("rv.qrshow")})
        EXPECT_EQ(view(holder + ".qrplace").children, 0) << holder.toStdString();
    for (const char* path : {"card.mname", "card.mtel", "card.black.t", "rv.nametxt"})
        EXPECT_EQ(text(path), "") << path;
}

} // namespace
} // namespace tirvo
