/*
 * Drives the checkout through a simulated app and a fake server whose replies a test sets
 * beforehand, sends late or withholds. A test fills the cart, opens the checkout, picks a delivery
 * and a payment, presses the button, and then compares the dialogs, the cart and the posted
 * orders. Much of it concerns an order whose fate is unknown: the app waits about half a minute,
 * warns before a repeat, and matches a late reply to the packs that order carried.
 */
#include "BuyingTest.h"

namespace tirvo {
namespace {

const QString Pay = "ship.downsum.pay.b";

// The helpers build on each other: checkOut ends with openCheckout, and chooseDeliveryByWallet and
// sendUnanswered then need the checkout to be open.
class CheckoutTest : public BuyingTest
{
protected:
    void openCheckout()
    {
        use("iconbasket");
        use("cart.downsum.pay.b");
    }

    /// With tea and rice for 191 baht.
    void checkOut(const Form& config = {})
    {
        // Two teas at 35.50 and one rice at 120 make the 191 baht, three packs in all.
        startAsMember(config);
        buy(Tea, 2);
        buy(Rice);
        openCheckout();
    }

    void chooseDeliveryByWallet()
    {
        use("ship.d2.btn");
        use("ship.p2.btn");
    }

    /// Sends the order, and lets the server stay silent until the member gives up on it.
    void sendUnanswered(const QString& choice = {})
    {
        tap(Pay);
        // The choice answers the question that comes up when an earlier order is still in doubt; a
        // first order meets no such question.
        if (!choice.isEmpty())
            choose(choice);
        // One second past the half minute after which the app gives up; before that there is no
        // alert to close.
        seconds(31);
        choose("Close");
    }

    /// Drags the open side panel away.
    void closePanel()
    {
        drag({100, 1000}, {600, 1000});
        settle();
    }

    // Frame 2 is the look of a button that can be pressed. It is off while a choice is missing and
    // also while an order waits for its reply.
    bool buttonOn() { return view("ship.downsum.pay.bg").frame == 2; }
    // Counts repeats too, but not an order that was stopped inside the app.
    qsizetype orders() const { return server.posted(6500).size(); }
};

TEST_F(CheckoutTest, SendsAPickupOrderOnceABranchAndATimeAreChosen)
{
    server.answer(6501, {{"ret", Branches}});
    server.answer(6500, {{"ret", "1"}});
    checkOut();
    use("ship.d1.btn");
    use("ship.p1.btn");
    EXPECT_EQ(view("ship.headpay").y - view("ship.d1").y, 900);

    use("ship.bbtn");
    use("pop.inside.closebtn");
    EXPECT_TRUE(shows("[Please select branch]"));
    use("ship.bbtn");
    use("pop.inside.boxplace.2.bg2");
    EXPECT_EQ(text("ship.btxt"), "South Gate");
    use("ship.mapbtn");
    EXPECT_TRUE(app().events().urls.value(0).endsWith("daddr=8.5,100.47"));
    EXPECT_FALSE(buttonOn());

    tap("ship.bdbtn");
    // Today is 1 March, so the calendar reaches seven days ahead.
    EXPECT_TRUE(dialog().calendar.latest == QDate(2027, 3, 8));
    app().pickDate({2027, 3, 1});
    // A slot needs half an hour's notice, so 11:00 can come first only while the clock shows 10:30
    // or earlier.
    EXPECT_EQ(dialogButtons().first(), "11:00");
    choose("11:30");
    EXPECT_EQ(text("ship.bdtxt"), "11:30 Today");

    // Another day without a slot changes nothing.
    tap("ship.bdbtn");
    // The day is picked but its slot is not, so the order below must still carry 1 March at 11:30.
    app().pickDate({2027, 3, 5});
    choose("Cancel");

    use(Pay);
    ASSERT_EQ(orders(), 1);
    // Two of A at 35.5 and one of B at 120, then delivery 1, branch 12, the pickup time and
    // payment 1.
    EXPECT_EQ(server.lastPosted(6500)["val"], "A!2!35.5#B!1!120#|1|12|2027-03-01 11:30:00|1");
    EXPECT_EQ(dialog().title, "Order sent!");
    choose("OK");
    EXPECT_EQ(packsInCart(), 0);
    EXPECT_EQ(app().field("nowM"), 6);
    EXPECT_FALSE(onStage("ship"));
    EXPECT_FALSE(onStage("iconbasket"));

    buy(Rice);
    use("iconbasket");
    // Picking up at South Gate has not changed the branch the member shops at.
    EXPECT_TRUE(shows("Branch Riverside"));
    use("cart.downsum.pay.b");
    // The choices made for the sent order must not carry over to the next one: not the delivery,
    // the branch or the time.
    EXPECT_FALSE(view("ship.d1.light").visible);
    use("ship.d1.btn");
    use("ship.p1.btn");
    EXPECT_TRUE(shows("[Please select branch]"));
    EXPECT_TRUE(shows("[Please select pickup date]"));
    EXPECT_FALSE(buttonOn());
}

TEST_F(CheckoutTest, OffersOnlyWhatTheServerAllowsAndSendsNoParcelOrder)
{
    // Each position switches one box, so the second delivery and the second payment are off. The
    // third payment has no position and counts as off too.
    checkOut({{"ship", "1|0|1"}, {"pay", "1|0"}});
    // Reading the events also clears them, so the check on haptics sees just the presses that
    // follow.
    app().events();
    for (const QString box : {"ship.d2", "ship.p2", "ship.p3"}) {
        use(box + ".btn");
        EXPECT_FALSE(view(box + ".light").visible);
    }
    EXPECT_TRUE(app().events().haptics.isEmpty());

    use("ship.d1.btn");
    // This replaces the first choice: pickup goes dark and its group of fields leaves the stage.
    use("ship.d3.btn");
    use("ship.p1.btn");
    EXPECT_FALSE(view("ship.d1.light").visible);
    EXPECT_FALSE(onStage("ship.grouppick"));
    use(Pay);
    EXPECT_FALSE(buttonOn());
    EXPECT_EQ(orders(), 0);
    EXPECT_FALSE(app().dialog());
}

TEST_F(CheckoutTest, DeliveryNeedsTheTotalInTheWalletToTheSatang)
{
    // As floating-point numbers, 3 times 0.1 are more than 0.3.
    for (const QString balance : {"0.29", "0.3"}) {
        // Swapping the amount in the sample card gives a balance one satang short of the total of
        // 0.30, then one that meets it exactly.
        server.answer(3, {{"cardinfo", memberCard()["cardinfo"].replace("300.50", balance)}});
        startAsMember();
        buy(Milk, 3);
        openCheckout();
        chooseDeliveryByWallet();
        tap(Pay);
        const bool enough = balance == "0.3";
        EXPECT_EQ(dialog().title, enough ? "In progress" : "Please top up the wallet");
        EXPECT_EQ(view("pop").frame == 7, !enough);
        // The short balance sends nothing, so the count is 0 after the first round and 1 after the
        // second.
        EXPECT_EQ(orders(), enough ? 1 : 0);
        // Without this wait the second round could start from the stored card that still says
        // 0.29.
        seconds(61); // the card's cache file goes stale
        quit();
    }
    // Delivery 2 leaves the branch and the time empty, but their separators stay.
    EXPECT_EQ(server.lastPosted(6500)["val"], "C!3!0.1#|2|||2");
}

TEST_F(CheckoutTest, ARefusedOrderCanBeSentAgain)
{
    server.answer(6500, {{"ret", "-1"}});
    checkOut();
    chooseDeliveryByWallet();
    tap(Pay);
    EXPECT_EQ(dialog().message, "Please try again later");
    choose("OK");
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(packsInCart(), 3);

    // A refusal is a definite answer, so this press sends at once, without the question that
    // follows a silence.
    tap(Pay);
    ASSERT_EQ(orders(), 2);
    EXPECT_EQ(server.posted(6500)[0]["val"], server.posted(6500)[1]["val"]);
}

TEST_F(CheckoutTest, ASilentServerGetsOneOrderAndALateAcceptanceTakesOnlyWhatItCarried)
{
    checkOut();
    chooseDeliveryByWallet();
    // Taken before sending, so that the later press hits the same spot whatever covers the button
    // by then.
    const QPointF button = view(Pay).rect.center();
    tap(Pay);
    seconds(10);
    // Neither a change of payment nor another press may start a second order during the wait.
    tap("ship.p1.btn");
    drag(button, button);
    EXPECT_FALSE(buttonOn());
    EXPECT_EQ(dialog().title, "In progress");

    seconds(25);
    choose("Close");
    EXPECT_EQ(orders(), 1);
    drag({100, 1000}, {600, 1000});
    settle();
    EXPECT_TRUE(onStage("iconbasket"));
    buy(Tea);
    buy(Milk);

    // An empty reply counts as an acceptance; a refusal carries ret -1.
    server.reply(6500, {});
    settle();
    EXPECT_EQ(dialog().title, "Order sent!");
    choose("OK");
    // The cart held five packs: two teas and a rice from the order, and the tea and the milk
    // bought since. The acceptance takes its three.
    EXPECT_EQ(packsInCart(), 2);
    EXPECT_TRUE(onStage("iconbasket"));
    use("iconbasket");
    EXPECT_EQ(column("cart.boxplace", "t.t"), QStringList({"Milk", "Tea"}));
    EXPECT_EQ(column("cart.boxplace", "num.t.txt"), QStringList({"1", "1"}));
}

TEST_F(CheckoutTest, ALateRefusalSaysSoAndKeepsTheCart)
{
    checkOut();
    chooseDeliveryByWallet();
    tap(Pay);
    // The alert is left open here, so the refusal has to replace it rather than add a second
    // dialog.
    seconds(31);
    server.reply(6500, {{"ret", "-1"}});
    settle();
    EXPECT_EQ(dialog().title, "Sorry. The system cannot process your request at this time.");
    EXPECT_EQ(phone().dialogs.count(), 1) << "the no-reply alert has given way";
    choose("OK");
    EXPECT_EQ(packsInCart(), 3);

    // Its fate is known, so the next tap sends without asking.
    tap(Pay);
    EXPECT_EQ(orders(), 2);
    EXPECT_EQ(dialog().title, "In progress");
}

TEST_F(CheckoutTest, AfterNoReplyTheMemberIsToldBeforeTheOrderGoesOutAgain)
{
    server.answer(6, {{"ordervar", "gift¦cup¦ground¦2¦1¦01/02¦02/02¦c¦d¦e¦f"},
                      {"orderlist", "2027-02-28¦09:15¦0¦2¦7¦Old Town¦1¦191¦-¦X"}});
    startAsMember();
    // Loads the list once, so the second request counted below comes from the choice to check the
    // orders.
    openMenu(6);
    buy(Tea, 2);
    buy(Rice);
    openCheckout();
    chooseDeliveryByWallet();
    tap(Pay);
    seconds(31);
    EXPECT_EQ(dialog().title, "No reply from the server");
    choose("Close");

    const QString told = "Your last order may have gone through";
    use(Pay);
    EXPECT_EQ(orders(), 1);
    EXPECT_EQ(dialog().title, told);
    EXPECT_EQ(dialogButtons(), QStringList({"Check my orders", "Send again", "Cancel"}));
    choose("Cancel");
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(orders(), 1);

    // The list is asked for afresh, though the one stored is a few seconds old.
    use(Pay);
    choose("Check my orders");
    settle();
    EXPECT_EQ(server.posted(6).size(), 2);
    EXPECT_TRUE(onStage("order"));
    EXPECT_FALSE(onStage("ship"));
    EXPECT_EQ(packsInCart(), 3);
}

/// Only an order that may have reached the server can be ordered twice.
TEST_F(CheckoutTest, AnOrderThatNeverLeftIsSentAgainWithoutAsking)
{
    checkOut();
    chooseDeliveryByWallet();
    // Offline, the app knows that nothing went out, so the button comes back on without the long
    // wait.
    app().device({{"online", false}});
    tap(Pay);
    settle();
    EXPECT_EQ(dialog().title, "Not sent");
    choose("Close");
    EXPECT_EQ(orders(), 0);
    EXPECT_TRUE(buttonOn());

    app().device({{"online", true}});
    tap(Pay);
    EXPECT_EQ(dialog().title, "In progress");
    EXPECT_EQ(orders(), 1);
    EXPECT_EQ(packsInCart(), 3);

    // This one may have been read before the connection dropped.
    server.fail(6500);
    net();
    // A dropped connection is treated like silence, but the alert comes without the half minute.
    EXPECT_EQ(dialog().title, "No reply from the server");
    choose("Close");
    use(Pay);
    EXPECT_EQ(dialog().title, "Your last order may have gone through");
    EXPECT_EQ(orders(), 1);
}

TEST_F(CheckoutTest, AnAcceptanceThatComesDuringTheQuestionLeavesNothingToSendAgain)
{
    checkOut();
    chooseDeliveryByWallet();
    tap(Pay);
    seconds(31);
    choose("Close");
    // Brings up the question, which is still open when the acceptance comes in.
    tap(Pay);
    server.reply(6500, {});
    settle();
    EXPECT_EQ(dialog().title, "Order sent!");
    choose("OK");
    // The question is settled: nothing is left to send again.
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(orders(), 1);
}

TEST_F(CheckoutTest, TheLateRefusalOfAnEarlierOrderDoesNotEndTheWaitForTheNext)
{
    checkOut();
    chooseDeliveryByWallet();
    tap(Pay);
    seconds(31);
    choose("Close");
    tap(Pay);
    choose("Send again");
    ASSERT_EQ(orders(), 2);

    // With no position given, the reply goes to the earliest order still unanswered.
    server.reply(6500, {{"ret", "-1"}});
    net();
    EXPECT_EQ(dialog().title, "In progress");
    EXPECT_FALSE(buttonOn());
}

TEST_F(CheckoutTest, ALateAcceptanceTakesOnlyThePacksThatAreStillItsOwn)
{
    const QString tea = "cart.boxplace.0.num";
    const auto step = [&](const QString& button) {
        // The first press on b opens the row's stepper; once it is open, b adds a pack and b1
        // takes one out.
        use(tea + ".b");
        tap(tea + '.' + button);
    };
    // Buying happens outside the cart, so the panel has to close first and open again for the
    // steps that follow.
    const auto buyMore = [&] {
        closePanel();
        buy(Tea);
        use("iconbasket");
    };
    // What the member takes out after sending, newest packs first, is no longer the order's;
    // what they put in after sending is theirs.
    const struct
    {
        // Two teas are sent each time. In the first case both are taken out, so the one bought
        // later is left. In the second the order still owns one and takes it, which leaves the one
        // added. In the third the step down removes the added tea, and the order takes its two.
        const char* moves;
        std::function<void()> move;
        int left;
    } cases[] = {
        {"down to 0, one more", [&] { step("b1"), tap(tea + ".b1"), buyMore(); }, 1},
        {"down one, up one", [&] { step("b1"), tap(tea + ".b"); }, 1},
        {"one more, down one", [&] { buyMore(), step("b1"); }, 0},
    };
    for (const auto& [moves, move, left] : cases) {
        startAsMember();
        buy(Tea, 2);
        openCheckout();
        chooseDeliveryByWallet();
        sendUnanswered();
        closePanel();
        use("iconbasket");
        move();

        server.reply(6500, {});
        settle();
        EXPECT_EQ(dialog().title, "Order sent!") << moves;
        choose("OK");
        EXPECT_EQ(packsInCart(), left) << moves;
        // An emptied cart leaves no empty panel open.
        EXPECT_EQ(onStage("cart"), left > 0) << moves;
        // With nothing left there is no row whose text could be read.
        if (left > 0) {
            EXPECT_EQ(text(tea + ".t.txt"), QString::number(left)) << moves;
        }
        quit();
    }
}

TEST_F(CheckoutTest, PacksSentAgainLeaveTheCartOnceAndTheOtherReplySaysNothingMoreOfThem)
{
    // The earlier order answers first, or the one sent again; the later reply accepts or refuses.
    for (const int first : {0, 1}) {
        for (const bool laterAccepts : {true, false}) {
            const QString trace = QString::number(first) + (laterAccepts ? " accepts" : " refuses");
            // Each round counts from here, so the orders of earlier rounds do not matter.
            const qsizetype before = orders();
            checkOut();
            chooseDeliveryByWallet();
            sendUnanswered();
            sendUnanswered("Send again");
            ASSERT_EQ(orders(), before + 2);
            // Both orders carry the same three packs, which may leave the cart once.
            EXPECT_EQ(server.posted(6500)[before]["val"], server.posted(6500)[before + 1]["val"]);

            server.reply(6500, {}, first);
            settle();
            choose("OK");
            EXPECT_EQ(packsInCart(), 0) << qPrintable(trace);
            // Bought between the replies; the later one must not take it, although its order lists
            // tea as well.
            buy(Tea);

            server.reply(6500, laterAccepts ? Form{} : Form{{"ret", "-1"}});
            settle();
            // A second acceptance is announced, because two orders now exist. A refusal changes
            // nothing for packs already ordered, so it stays silent.
            if (laterAccepts) {
                EXPECT_EQ(dialog().title, "Order sent!") << qPrintable(trace);
                choose("OK");
            }
            EXPECT_FALSE(app().dialog()) << qPrintable(trace);
            EXPECT_EQ(packsInCart(), 1) << qPrintable(trace);
            EXPECT_TRUE(onStage("iconbasket")) << qPrintable(trace);

            // Nothing is left unanswered to ask about.
            openCheckout();
            chooseDeliveryByWallet();
            tap(Pay);
            EXPECT_EQ(orders(), before + 3) << qPrintable(trace);
            EXPECT_EQ(dialog().title, "In progress") << qPrintable(trace);
            quit();
        }
    }
}

TEST_F(CheckoutTest, EachOrderWaitsAndGivesUpOnItsOwn)
{
    const QString noReply = "No reply from the server";
    checkOut();
    chooseDeliveryByWallet();
    sendUnanswered();
    seconds(10);
    // This press comes 41 seconds after the first order's, so a wait shared by both would already
    // be over.
    tap(Pay);
    choose("Send again");

    // Half a minute from its own press, and not before, the second order gives up.
    seconds(29);
    EXPECT_EQ(dialog().title, "In progress");
    seconds(2);
    EXPECT_EQ(dialog().title, noReply);

    // The first order's acceptance says so, and leaves the second's fate in doubt.
    server.reply(6500, {});
    settle();
    EXPECT_EQ(dialog().title, "Order sent!");
    choose("OK");
    // The alert about the second order lay beneath and shows again once the message about the
    // first is closed.
    EXPECT_EQ(dialog().title, noReply);
    choose("Close");
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(packsInCart(), 0);

    server.reply(6500, {});
    settle();
    EXPECT_EQ(dialog().title, "Order sent!");
    choose("OK");
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(orders(), 2);
}

TEST_F(CheckoutTest, AnOrderThatNeverHearsBackAsksOnlyUntilTheMemberHasChosen)
{
    const QString told = "Your last order may have gone through";
    // The member's choice, and how a second order fares.
    const std::tuple<const char*, std::optional<Form>, bool> cases[] = {
        {"Check my orders", std::nullopt, false},
        {"Send again", Form{}, false},
        {"Send again", Form{{"ret", "-1"}}, true},
    };
    for (const auto& [choice, secondReply, asksStill] : cases) {
        const QString trace = QString(choice) + (asksStill ? ", refused" : "");
        checkOut();
        chooseDeliveryByWallet();
        tap(Pay);
        server.fail(6500);
        net();
        seconds(31);
        choose("Close");

        tap(Pay);
        EXPECT_EQ(dialog().title, told) << qPrintable(trace);
        choose(choice);
        // Checking the orders sends nothing, so that case has no second order to answer.
        if (secondReply) {
            server.reply(6500, *secondReply);
            net();
            choose("OK");
        }
        settle();
        // An accepted repeat has emptied the cart, and the next order needs a pack.
        if (packsInCart() == 0)
            buy(Rice);
        if (!onStage("ship"))
            openCheckout();
        chooseDeliveryByWallet();
        const qsizetype sent = orders();
        tap(Pay);
        // Checking the orders or an accepted repeat settles the doubt. A refused repeat does not,
        // since the first order may still have gone through.
        EXPECT_EQ(dialog().title, asksStill ? told : "In progress") << qPrintable(trace);
        EXPECT_EQ(orders(), asksStill ? sent : sent + 1) << qPrintable(trace);
        quit();
    }
}

TEST_F(CheckoutTest, AnAcceptedOrderIsLookedUpOnTheServer)
{
    server.answer(6500, {{"ret", "1"}});
    server.answer(6, {{"ordervar", "gift¦cup¦ground¦2¦1¦01/02¦02/02¦c¦d¦e¦f"}, {"orderlist", ""}});
    // From the orders screen itself, and from another one, while the list stored is fresh.
    for (const int from : {6, 3}) {
        startAsMember();
        // Stores a fresh list, so the extra request counted below is due to the acceptance and not
        // to a missing list.
        openMenu(6);
        openMenu(from);
        buy(Rice);
        openCheckout();
        chooseDeliveryByWallet();
        const qsizetype asked = server.posted(6).size();
        use(Pay);
        settle();
        EXPECT_EQ(server.posted(6).size(), asked + 1) << from;
        EXPECT_TRUE(onStage("order")) << from;
        quit();
    }
}

TEST_F(CheckoutTest, APickupTimeThatIsNoLongerOfferedIsAskedForAgain)
{
    server.answer(6501, {{"ret", Branches}});
    server.answer(6500, {{"ret", "1"}});
    checkOut();
    use("ship.d1.btn");
    use("ship.p1.btn");
    use("ship.bbtn");
    use("pop.inside.boxplace.0.bg2");
    const auto chooseTime = [this](const QString& slot) {
        tap("ship.bdbtn");
        app().pickDate({2027, 3, 1});
        choose(slot);
    };

    // 11:30 needs the order by 11:00:00.
    chooseTime("11:30");
    // One second past the cutoff, with the slot already chosen: the time has to be checked again
    // at the press.
    phone().clock.set({{2027, 3, 1}, {11, 0, 1}});
    use(Pay);
    EXPECT_EQ(orders(), 0);
    EXPECT_EQ(dialog().title, "Please choose the pickup time again");
    choose("OK");
    // The time is cleared but the branch stays, so a new time is enough to send below.
    EXPECT_EQ(text("ship.bdtxt"), "[Please select pickup date]");
    EXPECT_FALSE(buttonOn());

    chooseTime("12:00");
    // Exactly at the cutoff the slot still counts.
    phone().clock.set({{2027, 3, 1}, {11, 30, 0}});
    use(Pay);
    ASSERT_EQ(orders(), 1);
    EXPECT_TRUE(server.lastPosted(6500)["val"].contains("|2027-03-01 12:00:00|"));
    EXPECT_EQ(dialog().title, "Order sent!");
}

TEST_F(CheckoutTest, ABranchListOpensNothingOnceTheCheckoutIsClosed)
{
    checkOut();
    use("ship.d1.btn");
    // Nothing answers 6501 yet, so the list is still on its way when the checkout is dragged away.
    tap("ship.bbtn");
    drag({100, 1000}, {600, 1000});
    server.reply(6501, {{"ret", Branches}});
    settle();
    EXPECT_EQ(app().field("popon"), 0);
}

TEST_F(CheckoutTest, AProductThatArrivesOverItLeadsBackToTheCart)
{
    startAsMember();
    buy(Rice);
    // Keeps the scanned product waiting until the checkout is open, so that its popup appears on
    // top.
    server.hold(2001);
    tap("qr");
    app().scan("code");
    openCheckout();
    server.reply(2001, {{"QRtype", "BAR"}, {"QR", Tea}, {"QRB", Branches}});
    settle();
    use("pop.inside.b3");

    EXPECT_FALSE(onStage("ship"));
    EXPECT_FALSE(onStage("iconbasket"));
    EXPECT_TRUE(onStage("cart"));
    EXPECT_EQ(column("cart.boxplace", "t.t"), QStringList({"Tea", "Rice"}));
}

} // namespace
} // namespace tirvo
