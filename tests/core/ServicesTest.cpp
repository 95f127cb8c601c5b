/*
 * Exercises the services that screens share, inside a running app: dialogs, requests to the server
 * and pictures. Outcomes are read from what a member would see, the dialog on top or the picture
 * in a holder, and from what the callers are told, collected in strings. Requests run out of
 * patience after 1800 frames, 30 seconds, and the tests step to the frame before that and then
 * onto it. A reply or failure goes to a request that is still unanswered, even if its sender has
 * already given up.
 */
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
        // Each run leaves its arguments in brackets, so "()" is a run without arguments and an
        // empty `notes` means no run at all.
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
        // The number behind a button's label is the position of its entry here. B runs entry 0,
        // whose leading 0 passes no arguments, so `unused` is dropped; D runs entry 1, whose
        // leading 1 passes b. A leads to an operation that was not registered, and C and Close
        // have no entry, so those three add nothing.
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
    // 1993 + 543 = 2536: the calendar shows Buddhist years while presets and answers stay
    // Gregorian.
    EXPECT_EQ(dialog().calendar.presetYear, 2536);
    app().pickDate({2019, 3, 5});
    // The member picked a day only, so the time is still that of the preset. Hour and minute are
    // written without leading zeros, unlike month and day.
    EXPECT_EQ(notes, "(2019-03-05 9:7)");
}

/// Two senders, each waiting for its own request.
TEST_F(Services, EachReplyEndsOnlyItsOwnWait)
{
    Requests first(core().server, core().dialogs);
    Requests second(core().server, core().dialogs);
    const auto send = [](Requests& requests, CoreMode mode) {
        // An empty verdict lets any reply count, even the empty ones sent below. By default a
        // reply has to carry a verdict, or it ends as lost.
        requests.postCore({.verdict = {}}, mode, {}, {});
    };
    send(first, CoreMode::Redeem);
    // Ten seconds lie between the two sends, so the waits would end at different times if they
    // were confused.
    frames(600);
    send(second, CoreMode::Review);
    net();
    EXPECT_EQ(dialog().kind, DialogRequest::Kind::Progress);

    // The older one's reply leaves the newer one's progress, patience and alert alone.
    server.reply(8001, {});
    net();
    EXPECT_EQ(dialog().kind, DialogRequest::Kind::Progress);
    // The newer request was sent just before, so its patience still has all its 1800 frames. The
    // older one's reply has neither shortened nor restarted it.
    frames(1799);
    EXPECT_EQ(dialog().kind, DialogRequest::Kind::Progress);
    frames(1);
    EXPECT_EQ(dialog().title, "No reply from the server");

    // And the other way round: the newer one's reply, while the older one still waits, shows the
    // older one's progress again, and each gives up on its own time.
    send(first, CoreMode::Redeem);
    send(second, CoreMode::Review);
    frames(60);
    // The 1 picks the second unanswered post of mode 2011. The first ran out of patience above but
    // has had no reply, and its alert is still up.
    server.reply(2011, {}, 1);
    net();
    EXPECT_EQ(dialog().kind, DialogRequest::Kind::Progress);
    // 60 + 1739 = 1799 frames since the older request was sent; the next one ends its patience.
    frames(1739);
    EXPECT_EQ(dialog().kind, DialogRequest::Kind::Progress);
    frames(1);
    EXPECT_EQ(dialog().title, "No reply from the server");

    // With two alerts up, a late reply withdraws only its own wait's.
    server.reply(2011, {});
    net();
    EXPECT_EQ(dialog().title, "No reply from the server");
    server.reply(8001, {});
    net();
    EXPECT_FALSE(app().dialog());
}

/// The sender hears how a request stands that has had no verdict; the member is told once.
TEST_F(Services, AFailedPostOrAReplyThatCarriesNothingGivesUpOnce)
{
    Requests requests(core().server, core().dialogs);
    QStringList gaveUp;
    QStringList heard;
    const auto send = [&] {
        // Default options are used here, so a reply settles the request only if it carries a
        // verdict such as `ret`.
        return requests.postCore(
            {}, CoreMode::Redeem, {}, [&](auto, const Form& reply) { heard += reply["ret"]; },
            [&](auto, Requests::NoVerdict how) {
                static const std::map<Requests::NoVerdict, QString> words{
                    {Requests::NoVerdict::Patience, "patience"},
                    {Requests::NoVerdict::Lost, "lost"},
                    {Requests::NoVerdict::Unsent, "unsent"}};
                gaveUp += words.at(how);
            });
    };
    send();
    server.fail(8001);
    net();
    EXPECT_EQ(dialog().title, "No reply from the server");
    EXPECT_EQ(gaveUp, QStringList{"lost"});
    choose("Close");

    send();
    // This reply arrives but has no verdict, so the sender hears the same as after a lost
    // connection.
    server.reply(8001, {{"error", "busy"}});
    net();
    EXPECT_EQ(gaveUp.last(), "lost");
    // Twice the patience goes by after the request has ended. One Close must be enough, so no
    // second alert may have come up meanwhile.
    frames(3600);
    choose("Close");
    EXPECT_FALSE(app().dialog());

    send();
    // A request that never went out gets its own title and its own word, so the sender can tell it
    // from one that the server may have received.
    server.fail(8001, 0, Http::Failure::Unsent);
    net();
    EXPECT_EQ(dialog().title, "Not sent");
    EXPECT_EQ(gaveUp.last(), "unsent");
    choose("Close");
    gaveUp.clear();

    // Patience gives up, and a late reply still has the last word. What fails after it tells the
    // sender how it ended, and leaves the member's alert to be read.
    send();
    frames(1799);
    EXPECT_EQ(dialog().kind, DialogRequest::Kind::Progress);
    frames(1);
    EXPECT_EQ(gaveUp, QStringList{"patience"});
    choose("Close");
    server.reply(8001, {{"ret", "1"}});
    net();
    EXPECT_EQ(heard, QStringList{"1"});
    EXPECT_FALSE(app().dialog());
    // Both kinds of failure come after patience has run out. The sender is told twice, but the
    // dialog count stays at 1 and the title does not change, even to "Not sent".
    for (const Http::Failure failure : {Http::Failure::Lost, Http::Failure::Unsent}) {
        send();
        frames(1800);
        server.fail(8001, 0, failure);
        net();
        EXPECT_EQ(phone().dialogs.count(), 1);
        EXPECT_EQ(dialog().title, "No reply from the server");
        choose("Close");
    }
    // The list was cleared before the late reply, so the first "patience" belongs to that request.
    // Each round of the loop adds a pair.
    EXPECT_EQ(gaveUp, (QStringList{"patience", "patience", "lost", "patience", "unsent"}));
    EXPECT_FALSE(app().dialog());
}

/// What a request carries is what it posts, unless its sender says otherwise.
TEST_F(Services, ARequestThatPostsSomethingElseTakesTheOlderOnesPlace)
{
    for (const bool sameFields : {false, true}) {
        SCOPED_TRACE(sameFields ? "sent again" : "replaced");
        Requests requests(core().server, core().dialogs);
        QStringList heard;
        for (const QString val : {"A", sameFields ? "A" : "B"}) {
            // The shared name makes both requests one step. With different fields the first reply
            // belongs to a replaced request and is not heard; with equal fields it settles the
            // step, and the second reply adds nothing.
            requests.postCore({.name = "step", .shown = Requests::Shown::Nothing},
                              CoreMode::RegisterPhone, {{"val", val}},
                              [&heard, val](auto, const Form&) { heard += val; });
        }
        server.reply(1002, {{"ret", "1"}});
        server.reply(1002, {{"ret", "1"}});
        net();
        EXPECT_EQ(heard, QStringList{sameFields ? "A" : "B"});
    }
}

/// A member's end is one step: every sender's requests end with it, without a word, but for one
/// that is heard always.
TEST_F(Services, ANewVisitEndsTheRequestsOfTheLastOne)
{
    Requests requests(core().server, core().dialogs);
    QStringList heard;
    const auto send = [&](Requests::Shown shown, Server::Hearing hearing, const QString& note) {
        requests.postCore(
            {.shown = shown, .verdict = {}, .hearing = hearing}, CoreMode::Redeem, {{"val", note}},
            [&heard, note](auto, const Form&) { heard += note; },
            [&heard, note](auto, auto) { heard += note + " gave up"; });
    };
    // When the visit ends, one request has given up with its alert still open, one is waiting
    // behind progress, and one is heard in any visit.
    send(Requests::Shown::Progress, Server::Hearing::ThisVisit, "first");
    frames(1800);
    send(Requests::Shown::Progress, Server::Hearing::ThisVisit, "second");
    send(Requests::Shown::Quietly, Server::Hearing::Always, "always");
    core().server.beginVisit();
    EXPECT_FALSE(app().dialog());
    core().server.postCore(CoreMode::Card);
    // The fields of the ended requests must not travel along with the new visit's posts.
    EXPECT_FALSE(server.lastPosted(3).has("val"));
    // Replies to all three arrive in the new visit, but only "always" is heard. The further 1800
    // frames show that no patience from the last visit is still running.
    for (int answered = 0; answered < 3; ++answered)
        server.reply(8001, {});
    net();
    frames(1800);
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(heard, (QStringList{"first gave up", "always"}));
}

TEST_F(Services, APictureIsDownloadedOnceAndStoredAsPng)
{
    const Clip holder = core().stage.makeHolder();
    const QString url = core().server.url("Stamp/1.png");
    server.serve("Stamp/1.png", tinyPng());
    for (int round = 0; round < 2; ++round) {
        core().pictures.LoadIMG(holder, "Stamp", url, {-5, -5, 20, 10}, "note", "x");
        // The holder is empty straight after the call, in the second round too: old content goes
        // at once, and even a stored picture appears later.
        EXPECT_EQ(holder.childCount(), 0);
        net();
        // The picture is fitted to the given rectangle, whose corner may be negative.
        EXPECT_EQ(holder.bounds(), QRectF(-5, -5, 20, 10));
    }
    EXPECT_EQ(notes, "(x)(x)");
    EXPECT_EQ(server.downloads.count("Stamp/1.png"), 1);
    // The file is named after the MD5 of the whole address, inside the folder given to LoadIMG.
    EXPECT_TRUE(phone().privateStorage.read("QV/CachesImg/Stamp/" + md5(url) + ".img"));
}

TEST_F(Services, AnOvertakenPictureIsStoredButNotShown)
{
    const Clip holder = core().stage.makeHolder();
    const QString slow = core().server.url("slow.png");
    // The slow download is held until the later one is shown, so its picture arrives last. The
    // holder belongs to the latest call, not to the latest arrival.
    server.holdFile("slow.png");
    server.serve("quick.png", tinyPng(Qt::blue));
    core().pictures.LoadIMG(holder, "Product", slow, {0, 0, 9, 9});
    core().pictures.LoadIMG(holder, "Product", core().server.url("quick.png"), {0, 0, 9, 9});
    net();
    server.deliver("slow.png", tinyPng(Qt::red));
    net();

    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_EQ(holder.picture()->image().pixelColor(0, 0), Qt::blue);
    // The download is not wasted: the next call for this address can use the stored file.
    EXPECT_TRUE(core().pictures.isStored(PictureSource::in("Product", slow)));
}

TEST_F(Services, WhatIsNoPictureIsNeitherShownNorStored)
{
    const Clip holder = core().stage.makeHolder();
    const QString url = core().server.url("broken.png");
    server.serve("broken.png", "<html>Not found</html>");
    // The operation is passed to show that it does not run when nothing could be shown.
    core().pictures.LoadIMG(holder, "Product", url, {0, 0, 9, 9}, "note");
    net();
    EXPECT_EQ(holder.childCount(), 0);
    EXPECT_EQ(notes, "");
    EXPECT_FALSE(core().pictures.isStored(PictureSource::in("Product", url)));
}

} // namespace
} // namespace tirvo
