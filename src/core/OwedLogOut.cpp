#include "core/OwedLogOut.h"

#include "core/Caches.h"

#include <algorithm>

namespace tirvo {
namespace {

const QString Note = "logout-owed";
/// The note before it is due, which needs no more room to become it.
const QString Ready = "logout-ready";

} // namespace

OwedLogOut::OwedLogOut(Storage& storage, Server& server, Dialogs& dialogs)
    : m_storage(storage), m_note(storage, Note, Ready), m_requests(server, dialogs)
{
    server.oweLogOutsTo(*this);
}

bool OwedLogOut::owed() const
{
    return m_note.up();
}

bool OwedLogOut::owe()
{
    if (m_note.raise())
        return true;
    // A disk that was full before the room could be set aside: a file of the member's, which the
    // log-out deletes anyway, becomes the note, as a note in any form counts.
    const QStringList stored = m_storage.files(PREFIX).files;
    return std::ranges::any_of(stored, [this](const QString& file) {
        return m_storage.rename(PREFIX + u'/' + file, Note);
    });
}

void OwedLogOut::send(Ended ended, Action impatient)
{
    // A note that was a file of the member's holds their data: once there is room, it says only
    // that a log-out is owed.
    if (m_note.presence() == Presence::Present && m_storage.read(Note) != Marker::Mark)
        m_storage.write(Note, Marker::Mark);
    const bool first = m_waiting.empty();
    m_waiting.push_back(ended ? std::move(ended) : [](Outcome) {});
    if (impatient)
        m_impatient.push_back(std::move(impatient));
    if (!first)
        return;
    // Heard even after the log-out has ended the visit: it is the log-out's own. Any answer is
    // its verdict, and a refusal or a failed post leaves it owed.
    m_requests.postCore(
        {.shown = Requests::Shown::Quietly, .verdict = {}, .hearing = Server::Hearing::Always},
        CoreMode::Logout, {}, [this](auto, const Form&) { end(Outcome::Answered); },
        [this](auto, Requests::NoVerdict how) {
            if (how == Requests::NoVerdict::Patience)
                return ranOutOfPatience();
            end(Outcome::Refused);
        });
}

void OwedLogOut::ranOutOfPatience()
{
    for (const Action& impatient : std::exchange(m_impatient, {}))
        fire(impatient);
}

void OwedLogOut::settle()
{
    ++m_settlements;
    m_note.lower();
}

void OwedLogOut::end(Outcome outcome)
{
    m_impatient.clear();
    if (outcome == Outcome::Answered)
        settle();
    for (const Ended& ended : std::exchange(m_waiting, {}))
        ended(outcome);
}

} // namespace tirvo
