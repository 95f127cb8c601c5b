/*
 * Checks the coupon screen from its record strings to redeeming a reward and showing a coupon's QR
 * code. The fake server answers mode 8 with points, rewards and coupons, and mode 8001 with the
 * outcome of a redemption. Tests set the answers first, open the screen, then tap rows and dialogs
 * while counting posts, since a redemption must go out once and reloads must happen only when
 * meant. The button frames of the rows serve as a compact picture of the whole list.
 */
#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "rewards/CouponRecords.h"
#include "support/AppTest.h"

namespace tirvo {
namespace {

// Eight records, of which five are usable. The first record of 15 has an empty third field, -1 is
// no record, and 16 lacks its last field, so these three are dropped.
const QString Rewards = "11¦500¦0¦Iced coffee|กาแฟเย็น¦100¦50█12¦501¦0¦Tote¦100¦0█"
                        "13¦0¦1299.5¦Umbrella¦100¦90█14¦1¦0¦Cake¦0¦0█15¦1500¦¦Lamp¦0¦0█"
                        "15¦1500¦0¦Lamp¦0¦0█-1█16¦1¦0¦Cut short¦100";
// The coupons cover the ways a row can look: still valid, past its expiry, used, and withdrawn by
// a state of -1. The last one also names a reward, 99, that isn't in the list.
const QString Coupons = "11|TV0042|2027-03-01 10:01:00|0¦11|TV0043|2027-03-01 09:59:00|0¦"
                        "12|TV0044|2020-01-01 00:00:00|1¦99|TV0045|2030-01-01 00:00:00|-1";

class CouponTest : public AppTest
{
protected:
    void open(const QString& rewards = Rewards, const QString& coupons = Coupons)
    {
        answer(rewards, coupons);
        startAsMember();
        openMenu(8);
    }

    // The member's points come first in the points text, so the default stands for 500 points.
    void answer(const QString& rewards, const QString& coupons, const QString& points = "500¦x")
    {
        server.answer(8, {{"coupondt", points}, {"couponvar", coupons}, {"couponlist", rewards}});
    }

    void showMyCoupons()
    {
        tap("coupon.m2");
        settle();
    }

    void redeemFirst()
    {
        tap(row(0, "btn"));
        choose("Confirm");
    }

    static QString row(int index, const QString& path)
    {
        return QString("coupon.boxplace.%1.%2").arg(index).arg(path);
    }

    // Gives the button frame of each row in order. Along the way it checks that a button can be
    // seen only with frame 2, a reward that can be redeemed, or frame 3, a coupon that can be
    // shown.
    QList<int> states()
    {
        QList<int> frames;
        for (int i = 0; i < view("coupon.boxplace").children; ++i) {
            frames += view(row(i, "btnbg")).frame;
            EXPECT_EQ(view(row(i, "btn")).visible, frames.last() == 2 || frames.last() == 3) << i;
        }
        return frames;
    }

    CoreRoom& core() { return app().root().core(); }
};

TEST(QuotaGauge, ShowsWholePercentsFromTheFirstCouponUntilNinetyPercent)
{
    // Stands for "no gauge". A real percentage is never negative, so it can't be mistaken for one.
    constexpr int None = -1;
    const struct
    {
        double quota, taken;
        // Both shares are rounded down separately, so they need not add up to 100: 1 of 3 gives 33
        // and 66. The row with 29 catches arithmetic that divides first, since 0.29 * 100 falls
        // just short of 29 in a double and would be cut to 28.
        int percentTaken, percentLeft;
    } cases[] = {{100, 0, None, None}, {100, 29, 29, 71},     {100, 55, 55, 45},
                 {100, 89, 89, 11},    {100, 90, None, None}, {3, 1, 33, 66},
                 {1000, 1, 0, 99},     {0, 5, None, None},    {10, -5, None, None}};
    for (const auto& [quota, taken, percentTaken, percentLeft] : cases) {
        const QuotaGauge gauge =
            RewardRecord{.quota = quota, .taken = taken}.gauge().value_or(QuotaGauge{None, None});
        EXPECT_EQ(gauge.taken, percentTaken) << taken << " of " << quota;
        EXPECT_EQ(gauge.left, percentLeft) << taken << " of " << quota;
    }
}

TEST_F(CouponTest, ListsRewardsByWhatTheMemberCanAfford)
{
    server.serve("Rewards/11.png", tinyPng());
    open();

    EXPECT_EQ(view("coupon").y, 270);
    // With 500 points, reward 11 at 500 is just within reach and 12 at 501 is not. Reward 13 costs
    // money but no points, so it can be redeemed. The last two have a quota of 0 and get frame 6.
    EXPECT_EQ(states(), QList({2, 1, 2, 6, 6}));
    EXPECT_EQ(text(row(0, "tname.t")), "Iced coffee");
    EXPECT_EQ(text(row(0, "warn.txt")), "Just 50% left!");
    // The gauge frame is one above the percentage, as frames count from 1: 50 percent is frame 51.
    EXPECT_EQ(view(row(0, "warn.g")).frame, 51);
    EXPECT_EQ(view(row(0, "img")).children, 1);
    EXPECT_FALSE(view(row(0, "addmoney")).visible);
    // Reward 13 has 90 of 100 taken, where the gauge no longer shows.
    EXPECT_FALSE(view(row(2, "warn")).visible);
    EXPECT_FALSE(view(row(2, "ptxt")).visible);
    EXPECT_EQ(text(row(2, "addmoney.t")), "1,299.5");
    EXPECT_EQ(text(row(4, "txt.t")), "1,500");
    EXPECT_EQ(view("coupon.boxplace.3").x, 0);
    // Rows hold two rewards and are 650 high. Index 4 starts the third row, so it is back on the
    // left at a height of 2 * 650 = 1300.
    EXPECT_EQ(view("coupon.boxplace.4").x, -500);
    EXPECT_EQ(view("coupon.boxplace.4").y, 1300);
    EXPECT_EQ(view("coupon.maskplace").rect.height(), 150 + 650 * 3);
    EXPECT_EQ(cacheFile("coupon"), Coupons + "→" + Rewards);
}

TEST_F(CouponTest, TabsSwitchWithoutARequestAndEveryEntryAsksAgain)
{
    open();
    showMyCoupons();
    EXPECT_EQ(server.posted(8).size(), 1);
    // The first two coupons differ only in expiry, 10:01 against 09:59, with the test clock
    // between them. A used coupon gets frame 4 although its date has passed too, and a state of -1
    // gives frame 5 although its date lies far ahead.
    EXPECT_EQ(states(), QList({3, 5, 4, 5}));
    EXPECT_EQ(text(row(0, "tex")), "Expire: 01/03/2027 10:01:00");
    EXPECT_EQ(text(row(2, "tname.t")), "Tote");
    // No reward 99 is known, so a general word takes the place of its name.
    EXPECT_EQ(text(row(3, "tname.t")), "Coupon");

    answer("-1", "-1");
    openMenu(12);
    openMenu(8);
    EXPECT_EQ(server.posted(8).size(), 2);
    EXPECT_EQ(view("coupon.menuline").frame, 60);
    EXPECT_TRUE(shows("Nothing here yet"));
    tap("coupon.m1");
    settle();
    EXPECT_TRUE(shows("Nothing here yet"));
}

TEST_F(CouponTest, ATabTappedDuringTheSlideInDoesNotStrandTheScreen)
{
    answer(Rewards, Coupons);
    startAsMember();
    tap("m3");
    // Ten frames in, the screen is still sliding. Switching tabs then must not stop it short of
    // its resting place.
    frames(10);
    showMyCoupons();
    EXPECT_EQ(view("coupon").y, 270);
}

TEST_F(CouponTest, ATimeOutShowsTheStoredListWithoutPoints)
{
    open();
    openMenu(12);
    server.hold(8);
    openMenu(8);
    seconds(5);
    EXPECT_TRUE(onStage("coupon"));
    // Points aren't stored with the lists. Reward 11, within reach before, now counts as too dear,
    // while 13 needs no points and keeps its button.
    EXPECT_EQ(states(), QList({1, 1, 2, 6, 6}));
}

TEST_F(CouponTest, ALateReplyStaysOffTheStage)
{
    startAsMember();
    openMenu(8);
    openMenu(12);
    server.reply(8, {{"couponvar", Coupons}, {"couponlist", Rewards}});
    settle();
    EXPECT_FALSE(view("coupon").visible);
}

TEST_F(CouponTest, OnlyALongPullReloadsAndADragNeverRedeems)
{
    open();
    // The drags start on a redeem button, so a press that turns into a pull must not count as a
    // tap. 162 is too short to reload and 163 is enough.
    const QPointF button = view(row(0, "btn")).rect.center();
    drag(button, button + QPointF(0, 162));
    settle();
    EXPECT_EQ(server.posted(8).size(), 1);
    drag(button, button + QPointF(0, 163));
    settle();
    EXPECT_EQ(server.posted(8).size(), 2);
    EXPECT_EQ(view("coupon").y, 270);
    EXPECT_FALSE(app().dialog());
}

TEST_F(CouponTest, TheLastRowCanBeReachedOnASmallPhone)
{
    app().device({{"size", QJsonArray{720, 1440}}});
    // Eight rewards fill four rows, more than this small stage can show at once.
    open(QStringList(8, "1¦0¦0¦Tea¦9¦0").join(u'█'));
    drag({360, 1200}, {360, 200});
    settle();
    EXPECT_LT(view(row(7, "btn")).rect.bottom(), view("bar").rect.top());
}

TEST_F(CouponTest, ARowThatGoesUnderTheTopBarInOneStepLeavesNoTrace)
{
    open();
    const QColor page = app().shot().pixelColor(5, 840);
    // The list jumps in a single step here, without the small moves of a drag in between.
    app().clip("coupon").setY(-600);
    EXPECT_EQ(app().shot().pixelColor(300, 840), page) << "between two rows";
}

TEST_F(CouponTest, OneConfirmationIsOnePostAndASuccessReloads)
{
    open();
    tap(row(2, "btn"));
    EXPECT_EQ(dialog().title, "Confirm redeem?");
    choose("Cancel");
    EXPECT_TRUE(server.posted(8001).isEmpty());

    redeemFirst();
    // Twenty seconds is a long wait but not yet a time-out, so the progress dialog must still
    // stand and nothing may be sent again.
    seconds(20);
    EXPECT_EQ(dialog().kind, DialogRequest::Kind::Progress);
    ASSERT_EQ(server.posted(8001).size(), 1);
    EXPECT_EQ(server.lastPosted(8001)["val"], "11");

    // Set before the reply, because a success reloads the lists at once. With 0 points reward 11
    // changes from frame 2 to 1, which proves that the new answer is on screen.
    answer(Rewards, Coupons, "0");
    server.reply(8001, {{"ret", "1"}});
    settle();
    EXPECT_EQ(dialog().title, "Success!");
    EXPECT_EQ(phone().dialogs.count(), 1);
    EXPECT_EQ(states(), QList({1, 1, 2, 6, 6}));
    EXPECT_EQ(server.posted(8001).size(), 1);
}

TEST_F(CouponTest, OtherRepliesAreReportedAndReloadNothing)
{
    const std::pair<Form, QString> cases[] = {
        {{{"ret", "-1"}}, "Please try again later"},
        {{{"ret", "-2"}, {"peruser", "2"}}, "Limit per member: 2"},
        {{{"error", "busy"}}, "Your request may still have gone through"}};
    open();
    for (const auto& [reply, message] : cases) {
        server.answer(8001, reply);
        redeemFirst();
        EXPECT_TRUE(dialog().message.startsWith(message)) << dialog().message.toStdString();
        choose(dialogButtons().last());
        EXPECT_FALSE(app().dialog());
    }
    // Still the one request from opening the screen: none of these replies caused a reload.
    EXPECT_EQ(server.posted(8).size(), 1);
}

/// Offline, nothing goes out, and the member is told so, and may send it again.
TEST_F(CouponTest, ARedemptionThatNeverLeftSaysSoAndMayBeSentAgain)
{
    open();
    app().device({{"online", false}});
    redeemFirst();
    settle();
    EXPECT_EQ(dialog().title, "Not sent");
    EXPECT_EQ(dialog().message, "Nothing was sent. Please check your connection and try again.");
    EXPECT_TRUE(server.posted(8001).isEmpty());
    choose("Close");

    app().device({{"online", true}});
    redeemFirst();
    EXPECT_EQ(dialog().kind, DialogRequest::Kind::Progress);
    EXPECT_EQ(server.posted(8001).size(), 1);
}

TEST_F(CouponTest, TheQrCarriesTheMinuteAndClosingItReloads)
{
    const auto digitsShown = [&] {
        const QString code = qrOnStage();
        EXPECT_TRUE(code.startsWith("REDM"));
        // Drops the four letters of the prefix and unscrambles the rest back into digits.
        return core().scrambler.YDecode(code.mid(4));
    };
    open(Rewards, "11|TV0042|2027-04-01 00:00:00|0");
    showMyCoupons();
    // Four seconds before the minute changes, which leaves room for the pop-up to settle within
    // 10:59.
    phone().clock.set({{2027, 3, 1}, {10, 59, 56}});
    tap(row(0, "btn"));
    settle();
    EXPECT_EQ(digitsShown(), "42105967811");
    EXPECT_TRUE(shows("This QR be can use during 01/03/2027 10:59"));

    seconds(3);
    // The four digits after 42 are the hour and minute: 1059 has become 1100, and the others stay
    // the same.
    EXPECT_EQ(digitsShown(), "42110067811");
    const QString code = qrOnStage();
    seconds(30);
    // Compares the whole code and not just its digits, so it must not be drawn anew with other
    // characters within the same minute.
    EXPECT_EQ(qrOnStage(), code);

    tap("pop.closebtn");
    // Waits past the next change of minute, so a clock still running for the closed pop-up would
    // be noticed.
    seconds(60);
    EXPECT_FALSE(view("pop").visible);
    EXPECT_EQ(server.posted(8).size(), 2);
}

TEST_F(CouponTest, ALateAnswerHasTheLastWord)
{
    open();
    redeemFirst();
    seconds(31);
    EXPECT_EQ(dialog().title, "No reply from the server");

    // A late success is still worth telling, as the reward was redeemed after all, and it takes
    // the place of the time-out message.
    server.reply(8001, {{"ret", "1"}});
    settle();
    EXPECT_EQ(dialog().title, "Success!");
    choose("OK");
    EXPECT_FALSE(app().dialog());
}

TEST_F(CouponTest, AWaitThatHasGivenUpGivesUpOnce)
{
    open();
    redeemFirst();
    seconds(31);
    EXPECT_EQ(dialog().title, "No reply from the server");
    choose("Close");
    // The member has already closed the time-out message, so a late error must not open a second
    // dialog about the same attempt.
    server.reply(8001, {{"error", "busy"}});
    settle();
    EXPECT_FALSE(app().dialog());
}

TEST_F(CouponTest, ACodeThatDoesNotEndInFourDigitsShowsNoQr)
{
    // The first code ends in only two digits, and the second has three digits in all.
    open(Rewards, "11|TV42|2027-04-01 00:00:00|0¦11|123|2027-04-01 00:00:00|0");
    showMyCoupons();
    for (const int index : {0, 1}) {
        tap(row(index, "btn"));
        EXPECT_EQ(dialog().title, "This coupon cannot be shown");
        choose("OK");
        EXPECT_FALSE(view("pop").visible);
    }
}

TEST_F(CouponTest, ALogOutDropsTheCoupons)
{
    open();
    core().server.beginVisit();
    EXPECT_EQ(view("coupon.boxplace").children, 0);
    // Switching tabs builds the list again, so this shows that the data is gone too and not just
    // the rows.
    showMyCoupons();
    EXPECT_TRUE(shows("Nothing here yet"));
}

} // namespace
} // namespace tirvo
