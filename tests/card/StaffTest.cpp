/*
 * Checks the staff screen: the QR code its button opens, which is renewed with the clock while its
 * popup is up, the landscape view that repeats it, and the reload by pulling. The tests decode the
 * code on the stage and compare it with one built from the same clock.
 */
#include "CardTest.h"
#include "app/AppRoot.h"
#include "app/CoreRoom.h"

#include <algorithm>

namespace tirvo {
namespace {

class StaffTest : public CardTest
{
protected:
    void openStaffScreen()
    {
        environment.insert("TIRVO_STAFF_FIELDS", "7|12345|กะ เช้า|9.50");
        server.answer(7, {{"staffvar", "a¦b"}, {"stafflist", "c"}});
        startAsMember();
        openMenu(7);
    }

    // Undoes the wrapping from the outside in: base64, then the reversed order, then base64 again.
    QString plainCode()
    {
        QByteArray once = QByteArray::fromBase64(qrOnStage().toLatin1());
        std::ranges::reverse(once);
        return QString::fromUtf8(QByteArray::fromBase64(once));
    }

    QString codeForNow()
    {
        // Whole division makes the number change once in ten seconds, at :00, :10 and so on.
        return QString("PS1|%1|7|12345|กะ เช้า|9.50")
            .arg(phone().clock.now().toSecsSinceEpoch() / 10);
    }
};

TEST_F(StaffTest, TheCodeIsNewEveryTenSecondsUntilItIsClosed)
{
    openStaffScreen();
    app().device({{"now", "2027-03-01 09:04:55"}});
    tap("staff.b");
    settle();
    const QString first = plainCode();
    EXPECT_EQ(first, codeForNow());
    EXPECT_TRUE(shows("This QR be can use during 09:04"));

    seconds(4);
    EXPECT_NE(plainCode(), first);
    EXPECT_EQ(plainCode(), codeForNow());
    EXPECT_TRUE(shows("This QR be can use during 09:05"));

    tap("pop.inside.closebtn");
    // Longer than one ten-second period, so a renewal that outlived the popup would have brought
    // it back.
    seconds(12);
    EXPECT_FALSE(view("pop").visible);
}

TEST_F(StaffTest, TheLandscapeViewShowsTheCodeOnlyWhileItsPopupDoes)
{
    openStaffScreen();
    resizeTo(2160, 1080);
    settle();
    EXPECT_FALSE(view("rv").visible);

    tap("staff.b");
    seconds(11);
    EXPECT_EQ(view("rv.content").frame, 2);
    EXPECT_TRUE(onStage("rv.qrshow"));
    EXPECT_EQ(plainCode(), codeForNow());

    app().root().core().popups.PopOn(PopupId::TopUp);
    resizeTo(2100, 1080);
    settle();
    EXPECT_FALSE(view("rv").visible);
}

TEST_F(StaffTest, APullReloads)
{
    openStaffScreen();
    EXPECT_EQ(cacheFile("staff"), "a¦b→c");
    // Too short a pull to reload: the count of requests stays at one.
    pull(300);
    settle();
    EXPECT_EQ(server.posted(7).size(), 1);
    reload();
    EXPECT_EQ(server.posted(7).size(), 2);
    EXPECT_EQ(view("staff").y, Rest);
}

} // namespace
} // namespace tirvo
