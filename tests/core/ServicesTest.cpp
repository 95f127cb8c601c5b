#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "core/Formats.h"
#include "support/AppTest.h"

namespace tirvo {
namespace {

class Services : public AppTest
{
protected:
    void SetUp() override
    {
        app().device({{"buddhist", true}});
        startAsMember();
        core().operations.add("note", [this](const QStringList& arguments) {
            notes += '(' + arguments.join(u',') + ')';
        });
    }

    CoreRoom& core() { return app().root().core(); }

    QString notes;
};

TEST_F(Services, AChoiceRunsTheEntryOfItsButton)
{
    for (const char* label : {"A", "B", "C", "D", "Close"}) {
        core().dialogs.DIALOG_FUNC = "0→note→unused¦1→note→b¦0→unknown¦";
        core().dialogs.DIALOG_ACTION("Title", "", "Close", "A|2¦B|0¦C¦D|1");
        choose(label);
    }
    EXPECT_EQ(notes, "()(b)");
    EXPECT_FALSE(app().dialog());
}

TEST_F(Services, TheDatePickerShowsBuddhistYearsAndAnswersInGregorianOnes)
{
    core().dialogs.DIALOG_FUNC = "0→note";
    core().dialogs.DIALOG_DATETIME("", "Select", "Close", "1940-01-01-00-00", "",
                                   "1993-07-23-09-07");
    EXPECT_EQ(dialog().calendar.presetYear, 2536);
    app().pickDate({2019, 3, 5});
    EXPECT_EQ(notes, "(2019-03-05 9:7)");
}

TEST_F(Services, AProgressDialogGivesUpAfterHalfAMinute)
{
    core().dialogs.DIALOG_LOADING();
    frames(1799);
    EXPECT_EQ(dialog().kind, DialogRequest::Kind::Progress);
    frames(1);
    EXPECT_EQ(dialog().title, "No reply from the server");
    choose("Close");
    EXPECT_FALSE(app().dialog());
}

TEST_F(Services, APictureIsDownloadedOnceAndStoredAsPng)
{
    const Clip holder = core().stage.makeHolder();
    const QString url = core().server.url("Stamp/1.png");
    server.serve("Stamp/1.png", tinyPng());
    for (int round = 0; round < 2; ++round) {
        core().pictures.LoadIMG(holder, "Stamp", url, {-5, -5, 20, 10}, "note", "x");
        EXPECT_EQ(holder.childCount(), 0);
        net();
        EXPECT_EQ(holder.bounds(), QRectF(-5, -5, 20, 10));
    }
    EXPECT_EQ(notes, "(x)(x)");
    EXPECT_EQ(server.downloads.count("Stamp/1.png"), 1);
    EXPECT_TRUE(phone().privateStorage.read("QV/CachesImg/Stamp/" + md5(url) + ".img"));
}

TEST_F(Services, AnOvertakenPictureIsStoredButNotShown)
{
    const Clip holder = core().stage.makeHolder();
    const QString slow = core().server.url("slow.png");
    server.holdFile("slow.png");
    server.serve("quick.png", tinyPng(Qt::blue));
    core().pictures.LoadIMG(holder, "Product", slow, {0, 0, 9, 9});
    core().pictures.LoadIMG(holder, "Product", core().server.url("quick.png"), {0, 0, 9, 9});
    net();
    server.deliver("slow.png", tinyPng(Qt::red));
    net();

    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_EQ(holder.picture()->image().pixelColor(0, 0), Qt::blue);
    EXPECT_TRUE(core().pictures.isStored(PictureSource::in("Product", slow)));
}

TEST_F(Services, WhatIsNoPictureIsNeitherShownNorStored)
{
    const Clip holder = core().stage.makeHolder();
    const QString url = core().server.url("broken.png");
    server.serve("broken.png", "<html>Not found</html>");
    core().pictures.LoadIMG(holder, "Product", url, {0, 0, 9, 9}, "note");
    net();
    EXPECT_EQ(holder.childCount(), 0);
    EXPECT_EQ(notes, "");
    EXPECT_FALSE(core().pictures.isStored(PictureSource::in("Product", url)));
}

} // namespace
} // namespace tirvo
