#pragma once

#include "core/Requests.h"

#include <map>
#include <memory>

namespace tirvo {

/// The waits of one sender's requests. Each has its own patience, and may show its own progress
/// and no-reply alert, so that a reply ends only the wait of its own request.
class Requests::Waits
{
public:
    explicit Waits(Dialogs& dialogs);
    /// Ends every wait without a word.
    ~Waits();
    Q_DISABLE_COPY_MOVE(Waits)

    /// Waits with patience, shown as `shown` says (never `Nothing`); when it runs out, the
    /// progress goes, the alert opens and `ranOut` runs. A newer wait's progress lies over this
    /// one's, which shows again when the newer one ends.
    Ticket start(Shown shown, Action ranOut);
    /// Its request has had its verdict: the wait ends, and its alert is withdrawn, for a reply that
    /// comes late has the last word.
    void end(Ticket ticket);
    /// No reply will come: it gives up now unless it has, and is over once its alert is closed.
    /// The alert says so when nothing of the request went out.
    void giveUp(Ticket ticket, bool unsent = false);
    /// It ends without a word; an alert that stands stays until it is closed.
    void over(Ticket ticket);
    /// Withdraws the alerts of the waits that are over: their member has gone.
    void withdrawAlerts();

private:
    struct Wait;

    void ranOut(Ticket ticket);
    void showGivingUp(Wait& wait, Ticket ticket, bool unsent = false);
    void closeProgress(Wait& wait);

    Dialogs& m_dialogs;
    Ticket m_issued = 0;
    std::map<Ticket, std::unique_ptr<Wait>> m_waits;
};

} // namespace tirvo
