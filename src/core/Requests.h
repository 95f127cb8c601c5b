#pragma once

#include "core/Server.h"
#include "core/Waits.h"

namespace tirvo {

/// The requests of one sender, each from its post to its verdict. A request answers a step of
/// what the member is doing, and its reply counts only while it still answers that step: not when
/// a newer request of the step carries something else, not when an acceptance has settled the
/// step already, and only once. A reply that carries nothing and a post that fails outright end it
/// as patience does, by giving up, and a request gives up once. Its wait (progress, patience and
/// the no-reply alert) is its own, and its answer is heard only by the member it was sent for.
class Requests
{
public:
    using Id = Waits::Ticket;
    /// What the member sees while it is on its way.
    enum class Shown {
        Progress, ///< "In progress", then the no-reply alert when patience runs out
        Nothing,  ///< nothing, and no patience: the sender waits in its own way
    };

    struct Step
    {
        /// Requests of one step take one another's place. Without a name, each is a step of its
        /// own.
        QString name;
        /// What the request carries, as far as its verdict depends on it. A newer request of the
        /// step that carries the same counts as the same request sent again.
        QString carried;
        Shown shown = Shown::Progress;
        /// The variable without which a reply carries nothing; with none, any reply counts.
        QString verdict = "ret";
        /// Whether a reply that counts settles the step; by default every one does.
        std::function<bool(const Form&)> settles;
    };

    /// Runs for the reply that counts.
    using Counted = std::function<void(Id, const Form&)>;
    /// Runs when patience runs out, when the reply carries nothing or when the post fails. A reply
    /// may still come after patience has run out, and then counts as any other.
    using GaveUp = std::function<void(Id)>;

    Requests(Server& server, Dialogs& dialogs);
    Q_DISABLE_COPY_MOVE(Requests)

    /// Starts a request of the step; from now on the older ones of the step that carry anything
    /// else no longer count. `post` sends it.
    Id begin(Step step, Counted counted, GaveUp gaveUp = {});
    void postCore(Id id, CoreMode mode, const Form& fields);
    /// Both at once.
    Id postCore(Step step, CoreMode mode, const Form& fields, Counted counted, GaveUp gaveUp = {});

    /// Whether it has had no verdict yet, within its patience or after it gave up.
    bool pending(Id id) const { return m_requests.contains(id); }
    bool pending() const { return !m_requests.empty(); }
    /// Ends it without a word: its reply will not count.
    void withdraw(Id id) { end(id); }
    /// Ends every request of this sender without a word: none of their replies will count.
    void forget();

private:
    struct Request
    {
        Step step;
        Counted counted;
        GaveUp gaveUp;
        std::optional<Waits::Ticket> wait;
        bool gaveUpAlready = false;
    };

    /// The newest request of a step, what it carries, and up to which request the step is settled.
    struct StepState
    {
        Id newest = 0;
        QString carried;
        Id settledUpTo = 0;
    };

    void replied(Id id, const Form& reply);
    void failed(Id id);
    bool counts(Id id, const Request& request) const;
    /// Its wait ends, and its reply will not count.
    void end(Id id);
    void settle(const QString& step);
    void dropAll();

    Server& m_server;
    Waits m_waits;
    Id m_issued = 0;
    std::map<Id, Request> m_requests;
    std::map<QString, StepState> m_steps;
    Lifetime m_life;
};

} // namespace tirvo
