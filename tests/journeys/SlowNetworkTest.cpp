#include "shop/BuyingTest.h"

namespace tirvo {
namespace {

constexpr auto Progress = DialogRequest::Kind::Progress;
constexpr char NoReply[] = "No reply from the server";
const Form Accepted{{"ret", "1"}};

/// A shopper on a network that answers late or not at all, who leaves and lets somebody else in
/// while requests of hers are still on their way.
class SlowNetworkTest : public BuyingTest
{
protected:
    void SetUp() override
    {
        server.answer(8, {{"coupondt", "500¦x"},
                          {"couponvar", ""},
                          {"couponlist", "11¦100¦0¦Iced coffee|กาแฟเย็น¦100¦50"}});
    }

    void sendOrder()
    {
        use("iconbasket");
        use("cart.downsum.pay.b");
        use("ship.d2.btn");
        use("ship.p2.btn");
        tap("ship.downsum.pay.b");
    }

    void redeem()
    {
        openMenu(8);
        tap("coupon.boxplace.0.btn");
        choose("Confirm");
    }

    void giveUp()
    {
        seconds(31);
        ASSERT_EQ(dialog().title, NoReply);
        choose("Close");
    }

    void logOut()
    {
        app().call("LOGOUT");
        net();
    }

    /// Niran, whose card holds money enough for an order of his own.
    void logInAsNiran()
    {
        server.answer(1001, Accepted);
        server.answer(0, memberConfig({{"usern", "niran"}, {"displayname", "Niran"}}));
        server.answer(3, {{"cardinfo", "0899999999¦-¦-¦Niran¦Suk¦0¦7¦-¦900¦2027-12-31¦0¦0"},
                          {"cardvar", "-"}});
        tap("firstscreen.btnlist.b1");
        settle();
        app().type("account.usertxt", "niran");
        app().type("account.pwdtxt", "secret");
        tap("account.b1");
        seconds(3);
    }
};

TEST_F(SlowNetworkTest, WhatWasOnItsWayForTheLastMemberNeverReachesTheNext)
{
    startAsMember();
    buy(Tea, 2);
    sendOrder();
    giveUp();
    drag({100, 1000}, {600, 1000});
    settle();
    redeem();
    ASSERT_EQ(dialog().kind, Progress);
    giveUp();

    server.answer(2003, Accepted);
    logOut();
    settle();
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(packsInCart(), 0);
    // Her log-out waits for them too; the welcome buttons come once its patience runs out.
    seconds(31);
    // Her order and her redemption would be booked on him, so he waits for their answers.
    logInAsNiran();
    EXPECT_TRUE(server.posted(1001).isEmpty());
    EXPECT_TRUE(view("account.loadshow").visible);

    server.reply(6500, Accepted);
    settle();
    EXPECT_TRUE(server.posted(1001).isEmpty());
    server.reply(8001, Accepted);
    seconds(3);
    ASSERT_TRUE(shows("Niran"));
    EXPECT_FALSE(app().dialog()) << dialog().title.toStdString();
    EXPECT_EQ(packsInCart(), 0);

    // His own order goes out, is not asked about, and is thanked for once.
    buy(Rice, 1);
    ASSERT_EQ(packsInCart(), 1);
    server.forgetRequests();
    sendOrder();
    EXPECT_EQ(dialog().kind, Progress);
    EXPECT_EQ(server.posted(6500).size(), 1);
    server.reply(6500, Accepted);
    settle();
    EXPECT_EQ(dialog().title, "Order sent!");
    choose("OK");
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(packsInCart(), 0);
}

TEST_F(SlowNetworkTest, ALogInWaitsForTheOwedLogOutWhileTheCardRegistrationIsStillOnItsWay)
{
    Form unknown{{"phone", ""}};
    for (const char* variable : {"usern", "uname", "ulname", "email", "g", "bd", "nid", "adr"})
        unknown.set(variable, "");
    startAsMember(unknown);
    app().type("card.reg.main.txt", "0890001111");
    tap("card.reg.main.btn");
    choose("Confirm");
    ASSERT_EQ(dialog().kind, Progress);
    giveUp();

    // She leaves by the registration's own way out, and the server answers neither.
    tap("card.reg.main.btnbackmenu");
    net();
    EXPECT_FALSE(app().dialog());
    server.reply(1002, Accepted);
    seconds(31);
    EXPECT_FALSE(app().dialog()) << "the log-out stays owed, and is told again";
    settle();
    ASSERT_TRUE(shows("Log in"));

    server.forgetRequests();
    logInAsNiran();
    EXPECT_EQ(server.modes(), QList<int>()) << "the log-out is on its way, and not sent twice";
    EXPECT_TRUE(view("account.loadshow").visible);
    server.reply(2003, Accepted);
    seconds(3);
    EXPECT_EQ(server.modes().mid(0, 2), (QList{1001, 0}));
    EXPECT_TRUE(shows("Niran"));
    EXPECT_FALSE(onStage("card.reg"));
    EXPECT_FALSE(app().dialog());
    seconds(31);
    EXPECT_FALSE(app().dialog());
}

} // namespace
} // namespace tirvo
