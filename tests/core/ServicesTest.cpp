#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "core/Formats.h"
#include "core/Requests.h"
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
    Waits waits(core().dialogs);
    int gaveUp = 0;
    const Waits::Ticket ticket = waits.DIALOG_LOADING([&](auto) { ++gaveUp; });
    frames(1799);
    EXPECT_EQ(dialog().kind, DialogRequest::Kind::Progress);
    EXPECT_EQ(gaveUp, 0);
    frames(1);
    EXPECT_EQ(dialog().title, "No reply from the server");
    EXPECT_EQ(gaveUp, 1);
    EXPECT_TRUE(waits.unanswered(ticket));
    choose("Close");
    EXPECT_FALSE(app().dialog());
    // It came after all: its sender has the last word.
    EXPECT_TRUE(waits.DIALOG_UNLOADING(ticket));
    EXPECT_FALSE(waits.unanswered());
    EXPECT_FALSE(waits.DIALOG_UNLOADING(ticket));
}

/// Two senders, each waiting for its own request.
TEST_F(Services, EachReplyEndsOnlyItsOwnWait)
{
    Waits first(core().dialogs);
    Waits second(core().dialogs);
    const Waits::Ticket older = first.DIALOG_LOADING("Older", "");
    frames(600);
    const Waits::Ticket newer = second.DIALOG_LOADING("Newer", "");
    EXPECT_EQ(dialog().title, "Newer");

    // The older one's reply leaves the newer one's progress, patience and alert alone.
    EXPECT_TRUE(first.DIALOG_UNLOADING(older));
    EXPECT_EQ(dialog().title, "Newer");
    frames(1799);
    EXPECT_EQ(dialog().title, "Newer");
    frames(1);
    EXPECT_EQ(dialog().title, "No reply from the server");
    EXPECT_TRUE(second.unanswered(newer));

    // And the other way round: the newer one's reply, while the older one still waits, shows the
    // older one's progress again, and each gives up on its own time.
    const Waits::Ticket third = first.DIALOG_LOADING("Third", "");
    const Waits::Ticket fourth = second.DIALOG_LOADING("Fourth", "");
    frames(60);
    EXPECT_TRUE(second.DIALOG_UNLOADING(fourth));
    EXPECT_EQ(dialog().title, "Third");
    frames(1740);
    EXPECT_EQ(dialog().title, "No reply from the server");

    // With two alerts up, a late reply withdraws only its own wait's.
    EXPECT_TRUE(second.DIALOG_UNLOADING(newer));
    EXPECT_EQ(dialog().title, "No reply from the server");
    EXPECT_TRUE(first.unanswered(third));
    EXPECT_FALSE(second.unanswered());
    EXPECT_TRUE(first.DIALOG_UNLOADING(third));
    EXPECT_FALSE(app().dialog());
}

TEST_F(Services, AReplyThatCarriesNothingGivesUpAtOnce)
{
    Waits waits(core().dialogs);
    const Waits::Ticket ticket = waits.DIALOG_LOADING();
    waits.showNoReply(ticket);
    EXPECT_EQ(dialog().title, "No reply from the server");
    EXPECT_FALSE(waits.unanswered());
    frames(3600);
    choose("Close");
    EXPECT_FALSE(app().dialog());
}

/// Two requests of one step, what each carried, and the replies in the order they come: which
/// verdicts the sender hears.
TEST_F(Services, OnlyARequestThatStillAnswersItsStepIsHeardAndOnlyOnce)
{
    struct Case
    {
        const char* road;
        QString first, second;                  ///< what each carried
        QList<std::pair<int, QString>> replies; ///< which request, and its `ret`
        QStringList heard;
    };
    const Case cases[] = {
        {"replaced, the older answers late", "A", "B", {{1, "1"}, {0, "1"}}, {"1:1"}},
        {"replaced, the older answers first", "A", "B", {{0, "1"}, {1, "-1"}}, {"1:-1"}},
        {"sent again, an acceptance settles", "A", "A", {{0, "1"}, {1, "-1"}}, {"0:1"}},
        {"sent again, refusals do not", "A", "A", {{1, "-1"}, {0, "1"}}, {"1:-1", "0:1"}},
        {"one step of its own each", "", "", {{1, "1"}, {0, "1"}}, {"1:1", "0:1"}},
    };
    for (const Case& road : cases) {
        SCOPED_TRACE(road.road);
        Requests requests(core().server, core().dialogs);
        QStringList heard;
        QList<Requests::Id> sent;
        for (const QString& carried : {road.first, road.second}) {
            const Requests::Step step{
                .name = road.first.isEmpty() ? "" : "step",
                .carried = carried,
                .shown = Requests::Shown::Nothing,
                .settles = [](const Form& reply) { return reply["ret"] == "1"; }};
            sent += requests.postCore(
                step, CoreMode::RegisterPhone, {}, [&](Requests::Id id, const Form& reply) {
                    heard += QString("%1:%2").arg(sent.indexOf(id)).arg(reply["ret"]);
                });
        }
        // The fake answers the oldest waiting post first, so the index shifts as they go.
        int answered = 0;
        for (const auto& [which, ret] : road.replies) {
            server.reply(1002, {{"ret", ret}}, which > 0 && answered == 0 ? 1 : 0);
            ++answered;
            net();
        }
        EXPECT_EQ(heard, road.heard);
        EXPECT_FALSE(requests.pending());
    }
}

TEST_F(Services, AFailedPostOrAReplyThatCarriesNothingGivesUpOnce)
{
    Requests requests(core().server, core().dialogs);
    int gaveUp = 0;
    const auto send = [&] {
        return requests.postCore({}, CoreMode::Redeem, {}, {}, [&](auto) { ++gaveUp; });
    };
    send();
    server.fail(8001);
    net();
    EXPECT_EQ(dialog().title, "No reply from the server");
    EXPECT_EQ(gaveUp, 1);
    choose("Close");

    const Requests::Id late = send();
    frames(1800);
    EXPECT_EQ(gaveUp, 2);
    choose("Close");
    EXPECT_TRUE(requests.pending(late));
    server.reply(8001, {});
    net();
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(gaveUp, 2);
    EXPECT_FALSE(requests.pending());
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
