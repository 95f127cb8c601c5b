#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace tirvo {

/// Which of a sender's requests still answer the steps they were sent for, and how each ends. It
/// knows nothing of posts and waits: `Requests` tells it what happened, and carries out the endings
/// it returns.
///
/// A request answers a step. A newer request of the step that carries something else replaces it;
/// one that carries the same is the same request sent again. A reply that settles the step ends
/// every other request of it. A request with no verdict gives up, unless a newer request of its
/// step is there to answer for it: its patience runs out once, and it ends once.
class StepRule
{
public:
    using Id = int;

    /// What becomes of a request that a newer one of its step has replaced.
    enum class Replaced {
        Unheard,        ///< it ends without a word
        UnlessAccepted, ///< it waits quietly, and only a reply that settles the step still counts
    };

    struct Step
    {
        /// Without a name, a request is a step of its own.
        QString name;
        Replaced replaced = Replaced::Unheard;
    };

    enum class End {
        Answered, ///< its reply is heard
        Unheard,  ///< it ends without a word
        GaveUp,   ///< no verdict will come, and no newer request of its step answers for it
        Replaced, ///< it no longer answers its step, and waits quietly for an acceptance
    };
    struct Ending
    {
        Id id;
        End end;
        bool operator==(const Ending&) const = default;
    };
    using Endings = std::vector<Ending>;

    /// A request of the step has begun; it is not on its way yet.
    void begun(Id id, Step step);
    /// The member has asked for it, carrying `carried`, though it goes out later: from now on it
    /// takes the place of the older requests of its step that carry something else, and of those
    /// that never went out, and answers for those that carry the same.
    Endings asked(Id id, const QString& carried);
    /// It goes out carrying `carried`, and takes their place from now on if it had not yet.
    Endings sent(Id id, const QString& carried);
    /// Its reply has come, and settles the step when `settles`.
    Endings replied(Id id, bool settles);
    /// No reply will come: its post failed, or its reply carried nothing.
    Endings failed(Id id);
    /// Its patience has run out: whether the member is to be told, the first time, while it still
    /// answers its step. It stays, and a late reply counts as any other; should none come, it
    /// still gives up.
    bool ranOutOfPatience(Id id);
    /// It ends without a word, whatever comes.
    Endings withdraw(Id id);
    /// Whether the same request was sent before it, carrying the same: then what it asked for may
    /// have reached the server, even where nothing of its own post went out.
    bool sentBefore(Id id) const;

private:
    struct Request
    {
        Step step;
        bool sent = false;
        QString carried;
        bool replaced = false;
        bool gaveUp = false;
        bool sentBefore = false;
    };

    Endings claim(Id id, const QString& carried, bool sent);
    static std::optional<End> fateOf(const Request& other, bool older, const QString& step,
                                     const QString& carried);
    Endings settle(Id answered, const QString& step);

    std::map<Id, Request> m_requests;
    std::map<QString, Id> m_newest; ///< of each named step, the last request sent
};

} // namespace tirvo
