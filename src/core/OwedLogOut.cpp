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
    : m_storage(storage), m_requests(server, dialogs)
{
    // What a write cut short left beside them belongs to nobody.
    for (const QString& file : {Note, Ready})
        m_storage.tidy(file);
    if (!owed())
        setAside();
}

bool OwedLogOut::owed() const
{
    return (m_storage.presence(Note) == Presence::Present);
}

bool OwedLogOut::owe()
{
    if ((m_storage.presence(Ready) == Presence::Present) && m_storage.rename(Ready, Note))
        return true;
    if (m_storage.write(Note, "1"))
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
    if (owed() && m_storage.read(Note) != "1")
        m_storage.write(Note, "1");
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
        [this](Requests::Id id) {
            if (m_requests.pending(id))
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
    m_storage.remove(Note);
    setAside();
}

void OwedLogOut::setAside()
{
    if (!(m_storage.presence(Ready) == Presence::Present))
        m_storage.write(Ready, "1");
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
