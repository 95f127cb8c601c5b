#pragma once

#include "core/Marker.h"
#include "core/Requests.h"
#include "device/Storage.h"

#include <functional>
#include <vector>

namespace tirvo {

/// A log-out that the server has not confirmed. Until it has, the server may still take the phone
/// for the member who left, so a note of it is kept beside the device id, where a log-out deletes
/// nothing, and it is told again until it answers. Only one log-out is on its way at a time.
class OwedLogOut
{
public:
    /// How a post of the log-out ended: answered, or refused with an error status or not sent at
    /// all. A refused one is no longer on its way, and is still owed.
    enum class Outcome { Answered, Refused };
    using Ended = std::function<void(Outcome)>;

    OwedLogOut(Storage& storage, Server& server, Dialogs& dialogs);

    /// A note in any form counts, even one that cannot be read, and one that the disk cannot tell
    /// of.
    bool owed() const;
    /// Notes the debt, whole, before anything of the member is deleted. False when it could not be
    /// noted. A full disk does not stop it while the room set aside for it is there.
    [[nodiscard]] bool owe();
    /// Tells the server, or, while that is on its way, waits for the same answer. An answer
    /// settles the debt. `impatient` runs if patience runs out first, counted from the post; the
    /// answer may still come after it.
    void send(Ended ended, Action impatient = {});
    bool onItsWay() const { return !m_waiting.empty(); }
    /// A log-in or a sign-up has given the phone to somebody else.
    void settle();
    /// How often `settle` has been called in this run: that a log-in was taken up is known here,
    /// whatever the disk could keep of it.
    quint64 settlements() const { return m_settlements; }

private:
    void end(Outcome outcome);
    void ranOutOfPatience();
    Storage& m_storage;
    /// Kept ready while nothing is owed, so that noting the debt takes only a new name.
    Marker m_note;
    Requests m_requests;
    std::vector<Ended> m_waiting;
    std::vector<Action> m_impatient;
    quint64 m_settlements = 0;
};

} // namespace tirvo
