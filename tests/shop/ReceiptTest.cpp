/*
 * Feeds receipt records, built by sampleReceipt, to the parser and, through a scripted scan, to
 * the app, then reads back texts, positions and posted requests. A record has numbered header
 * fields split by ¦, then █, then items joined by ¯; the map given to sampleReceipt overwrites
 * header fields by number. ReviewTest starts with a receipt whose reply also offers a rating,
 * which request 2011 carries. Its tests script the server's answer, failure or silence, so the
 * order of tap, wait and reply matters.
 */
#include "ReceiptsTest.h"
#include "shop/ReceiptRecord.h"

namespace tirvo {
namespace {

using ReceiptTest = ReceiptsTest;

TEST(ReceiptRecordTest, ListsPaymentsWithMaskedCardsAndWorksOutTheChange)
{
    // Change is cash (7) plus the card sum (8) plus coupon (10), less the total (14): 100 + 300 +
    // 50 - 432.5 = 17.5 in the third case. The amounts in 11 do not count, so the 5 in the last
    // case still leaves 500 - 432.5 = 67.5. A coupon of "0" makes no row but "0.00" does, and a
    // card type that is unknown or lacks an amount keeps its row.
    const struct
    {
        QMap<int, QString> fields;
        QStringList payments;
        double change;
    } cases[] = {
        {{}, {}, 67.5},
        {{{7, "0"}, {8, "432.5"}, {9, "1"}, {11, "432.5-1234567890123456"}},
         {"Credit Card (1234 56XX XXXX 3456)=432.5"},
         0},
        {{{7, "100"}, {8, "300"}, {9, "2|3"}, {10, "50"}, {11, "200-0|100.00-"}},
         {"QR Bank=200", "Pracharath Card=100.00", "Coupon=50"},
         17.5},
        {{{10, "0.00"}}, {"Coupon=0.00"}, 67.5},
        {{{9, "9|x|1"}, {11, "5"}}, {"=5", "=", "Credit Card="}, 67.5},
    };
    for (const auto& [fields, payments, change] : cases) {
        const auto record = ReceiptRecord::parse(sampleReceipt(fields), {});
        QStringList rows;
        // Of sixteen card digits the name keeps the first six and the last four; a number of 0, or
        // none, is left off.
        for (const auto& payment : record.payments)
            rows += payment.name + '=' + payment.amount;
        EXPECT_EQ(rows, payments);
        EXPECT_DOUBLE_EQ(record.change, change);
    }
}

TEST_F(ReceiptTest, AScannedReceiptReplacesTheScreenWithItsTaxInvoice)
{
    startAsMember();
    openMenu(12);
    // Nine items go first, so rows left over from this receipt would show up in the child count of
    // 2 below.
    scanReceipt(sampleReceipt({}, 9));
    // The coupon adds one payment row and lifts the change to 500 + 20 - 432.5 = 87.50.
    scanReceipt(sampleReceipt({{10, "20"}}));

    EXPECT_EQ(nowM(), 42);
    EXPECT_EQ(view("receipt").y, Top);
    EXPECT_FALSE(view("shelf").visible || view("closebtn").visible || popon());
    const std::pair<QString, QString> lines[] = {
        {"headtxt.t0", "Riverside"},
        {"headtxt.t1", "Tel.074"},
        {"headtxt.t2", "Reg ID E051"},
        {"headtxt.t3", "Tax ID 0100"},
        {"headtxt.t6", "#Bill 000100000123"},
        {"dt.t1", "05 January 2027 14:30:12"},
        {"listplace.1.t1", "8850000000017"},
        {"listplace.1.t2", "Green tea"},
        {"listplace.1.t3", "1.5"},
        {"listplace.1.t4", "1,216.25"},
        {"tt1", "Total 2 items"},
        {"tt2", "432.50"},
        {"paybox.0.t1", "Coupon"},
        {"last.last.t1", "VAT ex. 404.21"},
        {"last.last.t2", "Vat 28.29"},
        {"last.last.t3", "7.00 Cashier"},
        {"last.last.t4", "Thank you"},
        {"o1.t2", "500.00"},
        {"o2.t2", "87.50"},
    };
    for (const auto& [path, expected] : lines)
        EXPECT_EQ(text("receipt." + path), expected);

    EXPECT_EQ(view("receipt.listplace").children, 2);
    // A row is 47 high. Two items put this part at 115 + 94 = 209, one payment moves the closing
    // texts to 63 + 47 = 110, and h2 grows by the three rows together, 324 + 141 = 465.
    EXPECT_EQ(view("receipt.last").y, 115 + 2 * 47);
    EXPECT_EQ(view("receipt.last.last").y, 63 + 47);
    EXPECT_NEAR(view("receipt.h2").rect.height(), 324 + 3 * 47, 0.01);
    EXPECT_EQ(view("receipt.h3").y - view("receipt.h2").y, 324 + 3 * 47);

    openMenu(12);
    EXPECT_FALSE(view("receipt").visible);
}

TEST_F(ReceiptTest, InThaiTheYearIsBuddhist)
{
    startInThai();
    scanReceipt(sampleReceipt({}, 1));
    // 2027 + 543 = 2570. The branch name comes from the half of its field after the bar.
    EXPECT_EQ(text("receipt.dt.t1"), "05 มกราคม 2570 14:30:12");
    EXPECT_EQ(text("receipt.tt1"), "ยอดรวม 1 รายการ");
    EXPECT_EQ(text("receipt.headtxt.t0"), "ริมน้ำ");
}

TEST_F(ReceiptTest, AShortRecordShowsWhatItHas)
{
    startAsMember();
    // Six header fields and no items. Month 13 makes no date, so the text is shown as it came.
    scanReceipt("77¦Riverside¦¦¦¦2027-13-01");
    EXPECT_TRUE(shows("#Bill 77"));
    EXPECT_TRUE(shows("2027-13-01"));
    EXPECT_EQ(text("receipt.headtxt.t1"), "");
    EXPECT_EQ(text("receipt.tt1"), "Total 0 item");
    EXPECT_EQ(view("receipt.listplace").children + view("receipt.paybox").children, 0);

    // An empty record shows no receipt, and the one shown before has to go, though the screen
    // number stays 42.
    scanReceipt("");
    EXPECT_EQ(nowM(), 42);
    EXPECT_FALSE(view("receipt").visible);
}

TEST_F(ReceiptTest, AnItemWithoutItsQuantityOrTotalMakesNoLine)
{
    startAsMember();
    // With no items the sample still ends in █, so the part before it is the bare header.
    const QString header = sampleReceipt({}, 0).section(u'█', 0, 0);
    // Of the four records, -1 is no item, Rice has a total of 40 but no quantity, and the last is
    // empty. The tea is left, takes row 0 and is counted as 1 item.
    scanReceipt(header + "█-1¯8850000000017¦Green tea¦1.50¦1216.25¯8850000000024¦Rice¦¦40¯¦¦");
    EXPECT_EQ(view("receipt.listplace").children, 1);
    EXPECT_EQ(text("receipt.listplace.0.t2"), "Green tea");
    EXPECT_EQ(text("receipt.tt1"), "Total 1 item");
    EXPECT_EQ(view("receipt.last").y, 115 + 47);
}

TEST_F(ReceiptTest, ALongReceiptScrollsToItsEndAndNeverReloads)
{
    startAsMember();
    scanReceipt(sampleReceipt({}, 60));
    server.forgetRequests();

    // The first drag moves the page by its own 30. The second, near the left edge, moves it by 400
    // for 200 of finger travel, so y ends 30 + 400 = 430 above Top.
    drag({540, 1000}, {540, 970});
    settle();
    EXPECT_EQ(view("receipt").y, Top - 30);
    drag({20, 1000}, {20, 800});
    settle();
    EXPECT_EQ(view("receipt").y, Top - 430);
    // However long the drag, the page stops with its bottom edge at 2024 - 60 - 216 = 1748.
    drag({540, 1900}, {540, 300});
    settle();
    EXPECT_NEAR(view("receipt").rect.bottom(), 2024 - 60 - 216, 0.01);
    // Pulling back ends exactly at Top and posts nothing, whereas a pull down on the order screen
    // loads that one again.
    drag({540, 300}, {540, 2000});
    settle();
    EXPECT_EQ(view("receipt").y, Top);
    EXPECT_TRUE(server.posts.isEmpty());
}

class ReviewTest : public ReceiptsTest
{
protected:
    void SetUp() override
    {
        startAsMember();
        offerReview();
    }

    // The fields beside the record open the popup. bill and cid go back with the rating, and cid
    // also names the picture to load.
    void offerReview(const QString& bill = "123")
    {
        scanReceipt(sampleReceipt(), {{"review", "1"}, {"bill", bill}, {"cid", "42"}});
    }

    // One sign per star from left to right, "****-" for a rating of 4; frame 2 is the lit one.
    QString stars()
    {
        QString lit;
        for (int star = 1; star <= 5; ++star)
            lit += view(QString("pop.st%1.inside").arg(star)).frame == 2 ? '*' : '-';
        return lit;
    }
};

TEST_F(ReviewTest, ATapSetsTheRatingAndWithoutOneClosingSendsNothing)
{
    EXPECT_TRUE(server.downloads.contains("emPic/42.jpg"));
    // Tapping a star lights it and those before it, and tapping star 4 again changes nothing. A
    // second tap on star 1 takes the rating back to none. The cover on the close button follows:
    // 100 without a rating, -100 with one.
    const std::pair<QString, QString> taps[] = {
        {"st4", "****-"}, {"st4", "****-"}, {"st2", "**---"}, {"st1", "*----"}, {"st1", "-----"}};
    for (const auto& [star, expected] : taps) {
        tap("pop." + star + ".btn");
        settle();
        EXPECT_EQ(stars(), expected);
        EXPECT_EQ(view("pop.closebtn.cover").y, expected == "-----" ? 100 : -100);
    }
    tap("pop.closebtn");
    EXPECT_FALSE(popon() || app().dialog());
    EXPECT_TRUE(server.posted(2011).isEmpty());
}

TEST_F(ReviewTest, ARatingIsSentOnceAndThankedForAndTheNextReviewStartsEmpty)
{
    tap("pop.st5.btn");
    // The ampersand would split the posted form if the text were not encoded.
    app().type("pop.cm.txt", "Kind & quick");
    EXPECT_FALSE(view("pop.cm.ph").visible);
    tap("pop.closebtn");
    EXPECT_EQ(dialog().title, "In progress");
    EXPECT_TRUE(popon());
    const Form sent = server.lastPosted(2011);
    EXPECT_EQ((QStringList{sent["bill"], sent["cid"], sent["star"], sent["cm"]}),
              (QStringList{"123", "42", "5", "Kind & quick"}));

    server.reply(2011, {{"ret", "1"}});
    net();
    EXPECT_EQ(dialog().title, "Your suggestions are appreciated.");
    choose("OK");
    // The rating is already with the server, so this tap must close the popup without a second
    // post.
    tap("pop.closebtn");
    settle();
    EXPECT_FALSE(popon() || app().dialog());
    EXPECT_EQ(server.posted(2011).size(), 1);

    offerReview();
    EXPECT_EQ(stars(), "-----");
    EXPECT_EQ(text("pop.cm.txt"), "");
    EXPECT_TRUE(view("pop.cm.ph").visible);
}

TEST_F(ReviewTest, AfterTheGiveUpTheRatingIsNotSentAgainAndIsThankedForOnce)
{
    tap("pop.st4.btn");
    tap("pop.closebtn");
    // After 31 seconds of silence the progress dialog can be closed, but the request is not
    // forgotten: the next close must not send it again, and its late reply still brings the
    // thanks.
    seconds(31);
    choose("Close");
    tap("pop.closebtn");
    settle();
    EXPECT_FALSE(popon() || app().dialog());
    EXPECT_EQ(server.posted(2011).size(), 1);

    server.reply(2011, {{"ret", "1"}});
    net();
    EXPECT_EQ(dialog().title, "Your suggestions are appreciated.");
    choose("OK");
    EXPECT_FALSE(app().dialog());
}

/// The rating never reached the server. When it offers the review again, the member may rate.
TEST_F(ReviewTest, ANewOfferAfterARatingLostOnTheWayStartsAfresh)
{
    tap("pop.st4.btn");
    tap("pop.closebtn");
    // A failed request frees the rating for a new offer. Closing the popup after it posts nothing,
    // so the second post counted below is the new rating of 2.
    server.fail(2011);
    net();
    EXPECT_EQ(dialog().title, "No reply from the server");
    choose("Close");
    tap("pop.closebtn");
    settle();
    EXPECT_FALSE(popon());

    offerReview();
    tap("pop.st2.btn");
    tap("pop.closebtn");
    ASSERT_EQ(server.posted(2011).size(), 2);
    EXPECT_EQ(server.lastPosted(2011)["star"], "2");
    server.reply(2011, {{"ret", "1"}});
    net();
    EXPECT_EQ(dialog().title, "Your suggestions are appreciated.");
}

/// What never left was never sent: the close button sends the rating, not closes.
TEST_F(ReviewTest, ARatingThatNeverLeftIsSentByTheNextClose)
{
    tap("pop.st4.btn");
    // Offline, the close button posts nothing and the stars stay lit. The single post counted
    // below is therefore the one made once the phone is online again.
    app().device({{"online", false}});
    tap("pop.closebtn");
    settle();
    EXPECT_EQ(dialog().title, "Not sent");
    choose("Close");
    EXPECT_TRUE(popon());
    EXPECT_EQ(stars(), "****-");

    app().device({{"online", true}});
    tap("pop.closebtn");
    EXPECT_EQ(dialog().title, "In progress");
    ASSERT_EQ(server.posted(2011).size(), 1);
    EXPECT_EQ(server.lastPosted(2011)["star"], "4");
    server.reply(2011, {{"ret", "1"}});
    net();
    EXPECT_EQ(dialog().title, "Your suggestions are appreciated.");
}

TEST_F(ReviewTest, ALateThanksLeavesAnotherReviewOpen)
{
    tap("pop.st1.btn");
    tap("pop.closebtn");
    seconds(31);
    choose("Close");
    tap("pop.st1.btn");
    tap("pop.closebtn");
    settle();
    // Bill 124 opens its popup while the reply for 123 is still due. The thanks belong to the
    // older rating and must not close the newer popup.
    offerReview("124");

    server.reply(2011, {{"ret", "1"}});
    net();
    EXPECT_EQ(dialog().title, "Your suggestions are appreciated.");
    EXPECT_TRUE(popon());
}

} // namespace
} // namespace tirvo
