/*
 * Follows the card as it turns over to the wallet and back, and checks what the wallet then shows:
 * the balance, a pay code that is renewed while it is open, the history and the top-up popup.
 * Frames are stepped one by one where the middle of a turn matters, and settle() is used where
 * only the end does.
 */
#include "CardTest.h"
#include "card/CardTurn.h"

namespace tirvo {
namespace {

using WalletTest = CardTest;

TEST(CardTurn, PassesItsKeyAnglesWithoutAJolt)
{
    for (const auto& [frame, angle] : std::map<int, double>{
             {2, 0}, {6, -11.5}, {19, 88}, {20, -90}, {40, 0}, {60, -89}, {61, 88}, {80, 0}})
        EXPECT_EQ(turn::angleAt(frame), angle) << frame;

    // The spans leave out 19 to 20 and 60 to 61, where the card is edge-on and the angle jumps to
    // the other side, as from 88 to -90. Within a span it keeps one direction: from frame 6 to 19
    // it climbs 99.5 degrees in 13 steps, under 8 on average.
    for (const auto& [first, last, direction] :
         {std::tuple{6, 19, 1}, {20, 38, 1}, {45, 60, -1}, {61, 79, -1}}) {
        for (int frame = first; frame < last; ++frame) {
            const double step = (turn::angleAt(frame + 1) - turn::angleAt(frame)) * direction;
            EXPECT_GT(step, 0) << frame;
            EXPECT_LT(step, 15) << frame;
        }
    }
}

TEST_F(WalletTest, ATapTurnsTheCardInPerspectiveAndTheBackButtonTurnsItBack)
{
    startAsMember();
    const QRectF flat = view("card.card.btn").rect;
    app().events();
    tap("card.card.btn");
    frames(14);
    EXPECT_LT(view("card.card.btn").rect.width(), flat.width() / 2);
    EXPECT_GT(view("card.card.btn").rect.height(), flat.height() * 1.05);

    // A second tap and a direct call in the middle of the turn must neither restart nor reverse
    // it.
    tap("card.card.btn");
    app().call("carddo");
    frames(23);
    EXPECT_EQ(view("card").frame, 40);
    settle();
    EXPECT_EQ(app().events().haptics, (QList{0, 1, 0, 1}));
    EXPECT_TRUE(shows("300.5"));
    EXPECT_FALSE(shows("Mali"));

    tap(Wallet + ".btnback");
    frames(3);
    // Tapped while the card is already turning back, so no popup may open.
    tap(Wallet + ".btntopup");
    settle();
    EXPECT_FALSE(view("pop").visible);
    EXPECT_EQ(view("card").frame, 2);
    EXPECT_EQ(view("card.card.btn").rect, flat);
    EXPECT_EQ(qrOnStage(), "M0812345678");
}

TEST_F(WalletTest, OpensOnlyToThePhonesOwner)
{
    app().device({{"biometric", "fail"}});
    startAsMember();
    turnToWallet();
    EXPECT_EQ(view("card").frame, 2);
    EXPECT_FALSE(app().dialog());

    app().device({{"biometric", "pass"}});
    turnToWallet();
    EXPECT_EQ(view("card").frame, 40);
}

TEST_F(WalletTest, ThePayCodeHoldsTheTimeAndThePhoneAndIsNewTwiceASecond)
{
    startAsMember();
    app().device({{"now", "2027-03-05 09:04:07"}});
    turnToWallet();
    // Day, month, hour, minute and second, two digits each, then the phone number: 05 03 09 04 09
    // 0812345678. The clock has moved on from :07 during the turn.
    EXPECT_EQ(payDigits(), "05030904090812345678");

    const Clip holder = app().clip(Wallet + ".qr.qrplace");
    const Clip drawn = holder["0"];
    // Thirty frames are half a second. The clip handle turns false when its clip is taken away,
    // which shows the replacement even while the digits stay the same.
    frames(29);
    EXPECT_TRUE(drawn);
    frames(1);
    EXPECT_FALSE(drawn);
    frames(30);
    EXPECT_EQ(payDigits(), "05030904100812345678");
}

TEST_F(WalletTest, NoPayCodeIsLeftFromAnEarlierTurn)
{
    const QString holder = Wallet + ".qr.qrplace";
    startAsMember();
    turnToWallet();
    tap(Wallet + ".btnback");
    settle();
    tap("card.card.btn");
    // Far enough for the wallet to be visible but too early for a new code, so one found here
    // would be left from the first turn.
    frames(25);
    EXPECT_TRUE(view(Wallet).visible);
    EXPECT_EQ(view(holder).children, 0);

    settle();
    openMenu(12);
    EXPECT_EQ(view(holder).children, 0);
    openMenu(3);
    EXPECT_EQ(qrOnStage(), "M0812345678");
}

TEST_F(WalletTest, AnEmptyWalletHasNoCodeAndNoHistory)
{
    serveCard({{8, "0"}});
    startAsMember();
    turnToWallet();
    EXPECT_EQ(text(Wallet + ".t"), "0");
    EXPECT_FALSE(view(Wallet + ".qr").visible);

    tap(Wallet + ".btnhis");
    EXPECT_EQ(dialog().title, "No Tirvo Wallet transection history found");
    EXPECT_EQ(view(Wallet + ".btnhis").alpha, 0);
}

TEST_F(WalletTest, TheTopUpHoldsItsLimitsAndSendsNothing)
{
    startAsMember();
    turnToWallet();
    server.forgetRequests();
    tap(Wallet + ".btnadd");
    settle();

    // Numbers are held between 100 and 50000, even one too long for a double. Characters other
    // than digits and dots are dropped, so "-2a00" becomes "200", while text that is no number,
    // such as "1.2.3", stays as it is.
    const std::pair<QString, QString> amounts[] = {
        {"20", "100"},      {"50000.01", "50000"}, {QString(400, u'9'), "50000"},
        {"100.5", "100.5"}, {"50000", "50000"},    {"1.2.3", "1.2.3"},
        {".", "."},         {"-2a00", "200"},      {"", ""}};
    for (const auto& [typed, kept] : amounts) {
        app().type("pop.inside.t", typed);
        tap("pop.inside.maintxt");
        EXPECT_EQ(text("pop.inside.t"), kept);
        EXPECT_EQ(view("pop.inside.covertxt").visible, kept.isEmpty());
    }

    tap("pop.inside.b1");
    tap("pop.inside.b2");
    EXPECT_EQ(text("pop.inside.t"), "500");
    EXPECT_EQ(view("pop.inside.b1").alpha, 0);
    EXPECT_EQ(view("pop.inside.b2").alpha, 1);
    tap("pop.inside.t");
    EXPECT_EQ(view("pop.inside.b2").alpha, 0) << "touching the input drops the preset's mark";
    EXPECT_EQ(text("pop.inside.t"), "500");

    tap("pop.inside.closebtn");
    settle();
    tap(Wallet + ".btntopup");
    settle();
    EXPECT_EQ(text("pop.inside.t"), "");
    EXPECT_EQ(view("pop.inside.b2").alpha, 0);
    EXPECT_EQ(text(Wallet + ".t"), "300.5");
    EXPECT_TRUE(server.posts.isEmpty());
}

} // namespace
} // namespace tirvo
