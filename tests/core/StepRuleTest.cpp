/*
 * Checks the rule that decides which of several requests for one step is heard, which ends
 * silently and which gives up. Short scripts of events are played against a fresh rule, and its
 * endings are written down as text in the order they are reported. No app, server or clock is
 * involved, so any order of replies, failures and timeouts can be tried.
 */
#include "core/StepRule.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <set>

namespace tirvo {
namespace {

using Replaced = StepRule::Replaced;

/// Plays what happens to the requests of one step, in the order in which `Requests` tells the rule,
/// and says what each ending is. "A0" sends request 0 carrying A (beginning it first, unless it
/// has begun), "b0" begins it without sending it, "+0" is its reply that settles the step and "-0"
/// one that does not, "x0" its failure, "p0" the end of its patience, "w0" its withdrawal; "?A0"
/// begins request 0 asked for A, which goes out later.
QString play(const QString& events, Replaced replaced, const QString& step = "step")
{
    StepRule rule;
    std::set<int> begun;
    QStringList heard;
    const auto note = [&](const StepRule::Endings& endings) {
        // "waits" is a notice rather than an end: a replaced request can still be heard or fall
        // silent afterwards.
        static const std::map<StepRule::End, QString> words{{StepRule::End::Answered, "heard"},
                                                            {StepRule::End::Unheard, "silent"},
                                                            {StepRule::End::GaveUp, "gave up"},
                                                            {StepRule::End::Replaced, "waits"}};
        for (const auto& [id, end] : endings)
            heard += QString::number(id) + ' ' + words.at(end);
    };
    // Each request begins once, as `Requests` gives each its own id.
    const auto begin = [&](int id) {
        // `insert` reports whether the id is new. An event such as A0 after ?A0 must not begin
        // request 0 a second time.
        if (begun.insert(id).second)
            rule.begun(id, {step, replaced});
    };
    for (const QString& event : events.split(' ')) {
        const QChar what = event[0];
        // The id starts after the event's sign, or one character later for "?", which is followed
        // by what is asked for.
        const int id = event.mid(what == '?' ? 2 : 1).toInt();
        if (what == '?') {
            begin(id);
            note(rule.asked(id, event[1]));
        } else if (what.isUpper()) {
            begin(id);
            note(rule.sent(id, what));
        } else if (what == 'b') {
            begin(id);
        } else if (what == '+' || what == '-') {
            note(rule.replied(id, what == '+'));
        } else if (what == 'x') {
            note(rule.failed(id));
        } else if (what == 'p') {
            // Running out of patience ends nothing. The rule answers whether the sender should be
            // told, which is true at most once for a request.
            if (rule.ranOutOfPatience(id))
                heard += QString::number(id) + " ran out";
        } else if (what == 'w') {
            note(rule.withdraw(id));
        } else {
            // A mistyped script fails the test instead of quietly skipping an event.
            ADD_FAILURE() << "no such event: " << event.toStdString();
        }
    }
    return heard.join(", ");
}

TEST(StepRule, HearsOnlyARequestThatStillAnswersItsStepAndEndsEachOnce)
{
    struct Case
    {
        const char* road;
        Replaced replaced;
        QString events;
        QString heard;
    };
    // With `Unheard` a replaced request falls silent at once. With `UnlessAccepted` it waits,
    // because its acceptance would still settle the step.
    constexpr Replaced Unheard = Replaced::Unheard;
    constexpr Replaced UnlessAccepted = Replaced::UnlessAccepted;
    // Take "A0 B1 -1 +0 -1" with `UnlessAccepted`: B1 makes 0 wait, the refusal of 1 is heard, the
    // acceptance of 0 is heard as well, and the last reply finds 1 already ended. In "A0 A1 x0 +1"
    // both carry the same, so the failure of 0 stays silent while 1 can still answer. In "A0 ?B1
    // +0 B1 +1" asking for something else is enough to silence 0, even before B has been sent.
    const Case cases[] = {
        {"replaced, the older answers late", Unheard, "A0 B1 +1 +0", "0 silent, 1 heard"},
        {"replaced, the older answers first", Unheard, "A0 B1 +0 -1", "0 silent, 1 heard"},
        {"replaced twice", Unheard, "A0 B1 C2 +0 +1 -2", "0 silent, 1 silent, 2 heard"},
        {"replaced before it went out", Unheard, "b0 A1 +1", "0 silent, 1 heard"},
        {"replaced, its acceptance still settles", UnlessAccepted, "A0 B1 -1 +0 -1",
         "0 waits, 1 heard, 0 heard"},
        {"replaced, the newer is accepted first", UnlessAccepted, "A0 B1 +1 +0",
         "0 waits, 0 silent, 1 heard"},
        {"replaced, its refusal says nothing", UnlessAccepted, "A0 B1 -0 -1",
         "0 waits, 0 silent, 1 heard"},
        {"replaced, it neither gives up nor fails aloud", UnlessAccepted, "A0 B1 p0 x0 x1",
         "0 waits, 0 silent, 1 gave up"},
        {"sent again, an acceptance settles", Unheard, "A0 A1 +0 -1", "1 silent, 0 heard"},
        {"sent again, refusals do not", Unheard, "A0 A1 -1 +0", "1 heard, 0 heard"},
        {"sent again, the newer answers for a failed older", Unheard, "A0 A1 x0 +1",
         "0 silent, 1 heard"},
        {"sent again, the newer fails first", Unheard, "A0 A1 x1 -0", "1 gave up, 0 heard"},
        {"its patience runs out once, and it still ends", Unheard, "A0 p0 p0 x0",
         "0 ran out, 0 gave up"},
        {"a late reply counts", Unheard, "A0 p0 -0", "0 ran out, 0 heard"},
        {"refused after a give-up, sent with more, the first accepted", UnlessAccepted,
         "A0 p0 A1 -1 B2 +0 -2", "0 ran out, 1 heard, 0 waits, 2 silent, 0 heard"},
        {"withdrawn", UnlessAccepted, "A0 B1 w0 w1 +0 +1", "0 waits, 0 silent, 1 silent"},
        {"asked for something else, the older answers before it goes", Unheard, "A0 ?B1 +0 B1 +1",
         "0 silent, 1 heard"},
        {"asked for the same, the older answers for it", Unheard, "A0 ?A1 +0", "1 silent, 0 heard"},
        {"asked for the same, the older fails", Unheard, "A0 ?A1 x0 A1 +1", "0 silent, 1 heard"},
        {"asked for, and replaced before it went out: it never goes", Unheard,
         "?A0 ?B1 A0 +0 B1 +1", "0 silent, 1 heard"},
        {"asked for, and out of patience before it went out", Unheard, "?A0 p0 A0 x0",
         "0 ran out, 0 gave up"},
    };
    for (const Case& road : cases)
        EXPECT_EQ(play(road.events, road.replaced), road.heard) << road.road;
}

TEST(StepRule, RequestsOfNoStepAreEachTheirOwn)
{
    // An empty step name links nothing: B does not replace A, and the acceptance of 1 leaves 0 to
    // fail aloud. The reply after that failure is ignored.
    EXPECT_EQ(play("A0 B1 +1 x0 +0", Replaced::Unheard, ""), "1 heard, 0 gave up");
    // Carrying the same does not link them either, so both refusals are heard, the one after lost
    // patience included.
    EXPECT_EQ(play("A0 A1 p1 -0 -1", Replaced::Unheard, ""), "1 ran out, 0 heard, 1 heard");
}

} // namespace
} // namespace tirvo
