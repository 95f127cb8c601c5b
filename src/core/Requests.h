#pragma once

#include "core/Server.h"
#include "core/StepRule.h"

#include <memory>
#include <optional>

namespace tirvo {

class Dialogs;

/// The requests of one sender, each from its post to its verdict. A request answers a step of
/// what the member is doing, and its reply counts by the `StepRule`: not when a newer request of
/// the step carries something else, not when an acceptance has settled the step already, and only
/// once. A reply that carries nothing and a post that fails end it by giving up, and the sender
/// hears whether any of it went out; its patience gives up too, once, while it stays on its way.
/// Its wait is its own, and its answer is heard only by the member it was sent for: a new visit
/// ends it without a word, unless it is heard always.
class Requests
{
public:
    using Id = StepRule::Id;
    using Replaced = StepRule::Replaced;
    /// What the member sees while it is on its way.
    enum class Shown {
        Progress, ///< "In progress", then the no-reply alert when patience runs out
        /// Nothing, with patience: the sender says what it likes when it runs out.
        Quietly,
        Nothing, ///< nothing, and no patience: the sender waits in its own way
    };

    struct Step
    {
        /// Requests of one step take one another's place. Without a name, each is a step of its
        /// own.
        QString name;
        /// What becomes of it once a newer request of the step carries something else.
        Replaced replaced = Replaced::Unheard;
        /// What the request carries, as far as its verdict depends on it; by default its mode and
        /// the fields it posts. A newer request of the step that carries the same counts as the
        /// same request sent again. Given here, it takes the step from its beginning on: the
        /// member has asked for something else, even while it waits to go out.
        std::optional<QString> carried;
        Shown shown = Shown::Progress;
        /// The variable without which a reply carries nothing; with none, any reply counts.
        QString verdict = "ret";
        /// Whether a reply that counts settles the step; by default every one does.
        std::function<bool(const Form&)> settles;
        Server::Hearing hearing = Server::Hearing::ThisVisit;
    };

    /// Runs for the reply that counts.
    using Counted = std::function<void(Id, const Form&)>;
    /// How a request stands that has had no verdict, so that its sender need not guess.
    enum class NoVerdict {
        /// Its patience has run out, but it is still on its way: a reply may yet come, and then
        /// counts as any other.
        Patience,
        /// No reply will come, and any of it may have reached the server: it failed, or its reply
        /// carried nothing. What it asked for may have been done.
        Lost,
        /// No reply will come, and nothing of it went out, nor of the same request sent before
        /// it: as if it had never been asked for.
        Unsent,
    };
    /// Runs when patience runs out, and again when no reply will come (the reply carried nothing,
    /// or the post failed), unless a newer request of the step answers for it.
    using GaveUp = std::function<void(Id, NoVerdict)>;

    Requests(Server& server, Dialogs& dialogs);
    ~Requests();
    Q_DISABLE_COPY_MOVE(Requests)

    /// Starts a request of the step, and its wait. `postCore` sends it; from then on the older
    /// ones of the step that carry anything else no longer answer it.
    Id begin(Step step, Counted counted, GaveUp gaveUp = {});
    void postCore(Id id, CoreMode mode, const Form& fields);
    /// Both at once.
    Id postCore(Step step, CoreMode mode, const Form& fields, Counted counted, GaveUp gaveUp = {});
    /// Starts a request that uploads the file with the fields, and sends it. What it carries is,
    /// by default, the fields and the file's path.
    Id upload(Step step, const Form& fields, const QString& filePath, Counted counted,
              GaveUp gaveUp = {});

    /// Whether it has had no verdict yet.
    bool pending(Id id) const { return m_requests.contains(id); }
    /// Ends it without a word, whatever comes: its reply will not count.
    void withdraw(Id id) { apply(m_rule.withdraw(id)); }

private:
    /// The waits of its requests: nobody else's wait stands in for a request's own.
    class Waits;
    using Ticket = int;

    struct Request
    {
        std::optional<QString> carried;
        QString verdict;
        std::function<bool(const Form&)> settles;
        Server::Hearing hearing;
        Shown shown;
        Counted counted;
        GaveUp gaveUp;
        std::optional<Ticket> wait;
        /// How its post failed, if it did.
        Http::Failure failure = Http::Failure::Lost;
        /// Keeps its post from leaving, should it still wait to go out when it ends.
        Server::Recall recall;
    };

    /// How a request goes out, with the handlers of its reply and of its failure.
    using Post = std::function<Server::Recall(Http::Replied, Http::Failed, Server::Hearing)>;
    void send(Id id, const QString& carried, const Post& post);
    void replied(Id id, const Form& reply);
    void failed(Id id, Http::Failure why);
    void ranOutOfPatience(Id id);
    void apply(const StepRule::Endings& endings, const Form& reply = {});
    /// Every request leaves by this one road.
    void end(Id id, StepRule::End how, const Form& reply);
    /// The phone is somebody else's now.
    void endVisit();

    Server& m_server;
    std::unique_ptr<Waits> m_waits;
    StepRule m_rule;
    Id m_issued = 0;
    std::map<Id, Request> m_requests;
    Lifetime m_life;
};

} // namespace tirvo
