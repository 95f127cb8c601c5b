#include "CardTest.h"

namespace tirvo {
namespace {

using LandscapeTest = CardTest;

TEST_F(LandscapeTest, ShowsTheMembersCodeAtOnceWithTheProfileWhereItFits)
{
    serveCard({{0, "0899999999"}, {5, "4"}});
    startAsMember();
    resizeTo(2160, 1080);
    frames(30);
    EXPECT_TRUE(onStage("rv.toast"));
    EXPECT_EQ(qrOnStage(), "M0812345678");
    EXPECT_EQ(text("rv.profileshow.pointtxt"), "1,250 Points");
    EXPECT_EQ(view("rv.profileshow.head.sta").frame, 5);
    EXPECT_NEAR(view("rv.qrshow").rect.width(), 900, 0.01);
    seconds(3);
    EXPECT_FALSE(onStage("rv.toast"));

    // Where the code's square would be wider than half the stage, it stands alone in the middle;
    // elsewhere the profile stands beside it, clear of it, both smaller where they must be.
    const struct
    {
        int width, height;
        bool beside;
    } shapes[] = {{1920, 1080, true}, {2160, 1080, true}, {1440, 1080, true},
                  {1300, 1080, true}, {2208, 1768, true}, {1150, 1080, false}};
    for (const auto& [width, height, beside] : shapes) {
        resizeTo(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        EXPECT_EQ(view("rv.profileshow").visible, beside);
        const QRectF code = view("rv.qrshow").rect;
        if (beside) {
            const QRectF name = view("rv.profileshow.nametxt").rect;
            EXPECT_LT(code.right(), name.left());
            EXPECT_GT(code.left(), 0);
            EXPECT_LT(name.right(), width);
        } else {
            EXPECT_DOUBLE_EQ(code.center().x(), width / 2.0);
        }
        EXPECT_EQ(qrOnStage(), "M0812345678");
    }

    resizeTo(1080, 2160);
    settle();
    EXPECT_FALSE(view("rv").visible);
    EXPECT_EQ(qrOnStage(), "M0899999999");
}

TEST_F(LandscapeTest, AnOrdinaryTurnedPhoneKeepsTheCodesSquareAndDrawsTheProfileLargeEnoughToRead)
{
    startAsMember();
    resizeTo(1920, 1080);
    frames(30);
    // The code's square and place are the formula's: H / div at side / gap.
    const double side = 1080 / 1.75;
    const double gap = 1.75 / 1.5;
    const QRectF code = view("rv.qrshow").rect;
    EXPECT_NEAR(code.width(), side, 0.01);
    EXPECT_NEAR(code.center().x(), side / gap, 0.01);
    // The profile's middle is the formula's too, but its square of H / div would draw the expiry
    // line at 23 px: it is drawn as large as shows that line at the smallest type, 28 px.
    const QRectF profile = view("rv.profileshow").rect;
    EXPECT_NEAR(profile.center().x(), 1920 - side / gap, 0.01);
    EXPECT_NEAR(profile.width(), 900 * 28.0 / 34, 0.01);
}

TEST_F(LandscapeTest, TheProfileWarnsOfExpiryOnlyWhenTheCardDoes)
{
    startAsMember();
    for (const auto& [points, flag, warns] :
         {std::tuple{"0", "1", false}, {"1250", "0", false}, {"1250", "1", true}}) {
        serveCard({{9, "2027-03-14"}, {10, points}, {11, flag}});
        reload();
        EXPECT_EQ(onStage("card.card.expire"), warns) << points << ' ' << flag;
        resizeTo(2160, 1080);
        settle();
        EXPECT_EQ(onStage("rv.profileshow.exptxt"), warns) << points << ' ' << flag;
        resizeTo(1080, 2160);
        settle();
    }
    EXPECT_EQ(text("rv.profileshow.exptxt"), "1,250 points expiring 14 Mar 2027");
}

TEST_F(LandscapeTest, TheHintAndTheViewFadeWithTheEnginesOwnEase)
{
    // A quadratic ease-out has a quarter left at half time, a strong one next to nothing.
    startAsMember();
    resizeTo(2160, 1080);
    seconds(2);
    frames(30);
    EXPECT_NEAR(view("rv.toast").alpha, 0.25, 0.05) << "the hint, in 60 frames";
    settle();
    resizeTo(1080, 2160);
    frames(15);
    EXPECT_NEAR(view("rv").alpha, 0.25, 0.05) << "the view, in 30 frames";
}

TEST_F(LandscapeTest, FollowsTheSideThatTheCardShows)
{
    startAsMember();
    server.hold(3);
    pull(500);
    turnToWallet();
    resizeTo(2160, 1080);
    EXPECT_EQ(view("rv.qrshow.qrplace").children, 0);
    seconds(1);
    EXPECT_EQ(payDigits().mid(10), "0812345678");

    server.reply(3, memberCard());
    net();
    EXPECT_EQ(qrOnStage(), "M0812345678");
}

TEST_F(LandscapeTest, ShowsTheMembersCodeWhileTheCardCannotBeHad)
{
    server.answer(3, {{"error", "busy"}});
    startAsMember();
    resizeTo(2160, 1080);
    settle();
    EXPECT_EQ(qrOnStage(), "M0812345678");
}

TEST_F(LandscapeTest, ComesWithTheCardButNotOverOtherScreensOrTheRegistration)
{
    resizeTo(2160, 1080);
    startAsMember();
    EXPECT_TRUE(onStage("rv.qrshow"));

    resizeTo(1080, 2160);
    settle();
    openMenu(12);
    resizeTo(2160, 1080);
    settle();
    EXPECT_FALSE(view("rv").visible);

    server.answer(0, memberConfig({{"usern", ""}}));
    restart({{"size", QJsonArray{2160, 1080}}});
    EXPECT_TRUE(view("card.reg").visible);
    EXPECT_FALSE(view("rv").visible);
}

} // namespace
} // namespace tirvo
