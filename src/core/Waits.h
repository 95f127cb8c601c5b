#pragma once

#include "display/Lifetime.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace tirvo {

class Dialogs;
class NativeView;
class Timer;

/// The waits of one sender for the server, one for each request that has had no reply. Each has
/// its own progress dialog, its own patience and its own no-reply alert, so a reply ends, withdraws
/// or answers only the wait of its own request.
class Waits
{
public:
    /// Goes with the request, and its reply brings it back.
    using Ticket = int;
    using GaveUp = std::function<void(Ticket)>;

    /// `forgotten` runs when every wait is ended without a word.
    explicit Waits(Dialogs& dialogs, Action forgotten = {});
    /// Ends every wait without a word.
    ~Waits();
    Q_DISABLE_COPY_MOVE(Waits)

    /// Shows "In progress", "Please wait" until the reply, or until patience runs out: then the
    /// progress goes, the wait's no-reply alert opens and `gaveUp` runs. A newer wait's progress
    /// lies over this one's, which shows again when the newer one ends.
    Ticket DIALOG_LOADING(GaveUp gaveUp = {});
    Ticket DIALOG_LOADING(const QString& topic, const QString& body, GaveUp gaveUp = {});
    /// Patience and the no-reply alert, for a request that shows no progress.
    Ticket await(GaveUp gaveUp = {});
    /// Patience alone: nothing shows, and the sender says what it likes when it runs out.
    Ticket quietly(GaveUp gaveUp = {});

    /// The reply to `ticket` has come. Its wait ends, its progress closes and its no-reply alert,
    /// while it stands, is withdrawn: a reply that comes late has the last word. False when that
    /// wait had ended already, so the reply is stale.
    bool DIALOG_UNLOADING(Ticket ticket);
    /// The same, except that the progress stays until `DIALOG_UNLOADING`.
    bool answered(Ticket ticket);
    /// A reply that carried nothing, or a post that failed: no other reply will come. The wait
    /// gives up at once, unless it has given up already, and is over when its alert is.
    void showNoReply(Ticket ticket);

    /// Whether a wait has had no reply yet, within its patience or after it gave up.
    bool unanswered() const;
    bool unanswered(Ticket ticket) const;
    /// Ends every wait without a word.
    void forget();

private:
    struct Wait;

    enum class Alert { NoReply, None };

    Ticket begin(std::optional<std::pair<QString, QString>> progress, Alert alert, GaveUp gaveUp);
    void giveUp(Ticket ticket);
    void closeProgress(Wait& wait);

    Dialogs& m_dialogs;
    Action m_forgotten;
    Ticket m_issued = 0;
    std::map<Ticket, std::unique_ptr<Wait>> m_waits;
};

} // namespace tirvo
