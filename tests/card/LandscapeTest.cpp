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

    resizeTo(1150, 1080);
    EXPECT_EQ(view("rv.qrshow").x, 575);
    EXPECT_FALSE(view("rv.profileshow").visible);

    resizeTo(1080, 2160);
    settle();
    EXPECT_FALSE(view("rv").visible);
    EXPECT_EQ(qrOnStage(), "M0899999999");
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
