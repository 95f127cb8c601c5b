/*
 * Shows a stamp card of seven slots from scripted order replies and checks its drawing, its button
 * and the reload that follows a stamp. Request 6 brings the card in ordervar: three picture names,
 * the stamp count, whether a stamp can be taken now, and the dates. A tap marks the slot at once
 * and posts 6100, whose reply leads to a quiet second request 6. The helper turns the slots into a
 * short text to compare.
 */
#include "ReceiptsTest.h"
#include "display/Picture.h"

namespace tirvo {
namespace {

class StampCardTest : public ReceiptsTest
{
protected:
    /// One sign for each slot: "!" offers its button, "#" shows a picture and is lit, "+" shows one
    /// unlit, "o" is lit and "." is not.
    QString card()
    {
        QString signs;
        for (int slot = 1; slot <= 7; ++slot) {
            const QString number = QString::number(slot);
            const bool lit = view("order.stamp.st" + number + ".cir").frame == 2;
            if (view("order.sts" + number).visible)
                signs += '!';
            else if (view("order.stampover.st" + number).visible)
                signs += lit ? '#' : '+';
            else
                signs += lit ? 'o' : '.';
        }
        return signs;
    }
};

TEST_F(StampCardTest, DrawsWhatTheServerCounts)
{
    // "2¦1" gives two stamped slots and a button on the third; with 0 the third is lit but has no
    // button. Slot 7 shows its picture before it is reached. 99999999999 does not fit an int, yet
    // it must fill the card.
    const std::pair<QString, QString> cases[] = {{"2¦1", "##!...+"},
                                                 {"2¦0", "##o...+"},
                                                 {"0¦0", "o.....+"},
                                                 {"6¦1", "######!"},
                                                 {"99999999999¦1", "#######"}};
    openOrders(orders(0));
    for (const auto& [stamps, expected] : cases) {
        server.answer(6, orders(0, stamps));
        // The pull down loads the orders again, which is how the new answer gets on the screen.
        drag({540, 1300}, {540, 1500});
        settle();
        EXPECT_EQ(card(), expected);
    }
    EXPECT_EQ(text("order.stampover.st2.t"), "02/02");
    for (const char* picture : {"Stamp/gift.png", "Stamp/cup.png", "Stamp/ground.png"})
        EXPECT_TRUE(server.downloads.contains(picture));
}

TEST_F(StampCardTest, OneTapIsOnePostAndItsReplyOnlyRenewsTheCache)
{
    openOrders(orders(1));
    server.forgetRequests();
    const QPointF button = view("order.sts3").rect.center();
    // A press that slides off the button is no tap: it posts neither 6100 nor a reload.
    drag(button, button + QPointF(0, 500));
    settle();
    EXPECT_EQ(card(), "##!...+");

    // Nothing settles between the two taps, so the second one must be ignored before any reply has
    // come.
    for (int taps = 0; taps < 2; ++taps)
        drag(button, button);
    seconds(10);
    EXPECT_EQ(server.modes(), QList<int>{6100});
    EXPECT_EQ(card(), "###o..+");
    EXPECT_EQ(text("order.stampover.st3.t"), "01/03");

    // This reply offers a fourth stamp and one more order. Both reach the cached file, while the
    // open screen keeps slot 4 without a button and its 2 boxes.
    server.answer(6, orders(2, "3¦1"));
    server.reply(6100, {{"award", "0"}});
    settle();
    EXPECT_TRUE(cacheFile("order").value_or("").contains("ground¦3¦1"));
    EXPECT_EQ(card(), "###o..+");
    EXPECT_EQ(view("order.boxplace").children, 2);
    EXPECT_FALSE(popon());
}

TEST_F(StampCardTest, TheNextVisitShowsTheOrdersWhenTheQuietReloadIsLost)
{
    openOrders(orders(1));
    server.answer(6100, {{"award", "0"}});
    // Request 6 gets no answer from here on, so the reload after the stamp is lost. 61 seconds
    // later that must not have marked the app as offline.
    server.hold(6);
    tap("order.sts3");
    seconds(61);
    EXPECT_EQ(server.posted(6).size(), 2);
    EXPECT_FALSE(app().field("OFFLINE").toInt());

    server.answer(6, orders(1, "3¦0"));
    openMenu(12);
    openMenu(6);
    EXPECT_EQ(view("order").y, Top);
    EXPECT_EQ(card(), "###o..+");
}

TEST_F(StampCardTest, TheQuietReloadLeavesTheTimeOutToTheScreenThatIsOpen)
{
    openOrders(orders(1));
    tap("order.sts3");
    openMenu(7);
    // 6100 is answered after screen 7 has opened, so the reload of 6 overlaps the staff request.
    server.reply(6100, {{"award", "0"}});
    seconds(4);
    EXPECT_EQ(server.posted(6).size(), 2) << "the quiet reload";
    EXPECT_EQ(server.posted(7).size(), 2) << "the staff screen, with no file, asks again";

    server.reply(7, {{"staffvar", "a¦b"}, {"stafflist", "c"}});
    settle();
    EXPECT_TRUE(onStage("staff") && !onStage("order"));
}

TEST_F(StampCardTest, TheSeventhSlotStartsTheCardOverAndBringsTheAward)
{
    QImage gift(8, 8, QImage::Format_RGB32);
    gift.fill(Qt::red);
    server.serve("Stamp/gift.png", Picture(gift).png());
    openOrders(orders(0, "6¦1"));
    tap("order.sts7");
    // The card starts over before the server has replied; the popup waits for award 1.
    EXPECT_EQ(card(), "o.....+");

    server.reply(6100, {{"award", "1"}});
    seconds(3);
    EXPECT_TRUE(shows("You got award!"));
    EXPECT_NEAR(view("pop.light.imgplace").rect.width(), 760, 0.01);
    EXPECT_EQ(app().events().haptics, (QList<int>{0, 1, 2}));
}

} // namespace
} // namespace tirvo
