#include "core/OwedLogOut.h"

#include "core/Server.h"

namespace tirvo {
namespace {

const QString Note = "logout-owed";
/// The note before it is due, which needs no more room to become it.
const QString Ready = "logout-ready";

} // namespace

OwedLogOut::OwedLogOut(Storage& storage, Server& server) : m_storage(storage), m_server(server)
{
    // What a write cut short left beside them belongs to nobody.
    for (const QString& file : {Note, Ready})
        m_storage.tidy(file);
    if (!owed())
        setAside();
}

bool OwedLogOut::owed() const
{
    return m_storage.exists(Note);
}

bool OwedLogOut::owe()
{
    return (m_storage.exists(Ready) && m_storage.rename(Ready, Note)) || m_storage.write(Note, "1");
}

void OwedLogOut::send(Ended ended)
{
    const bool first = m_waiting.empty();
    m_waiting.push_back(ended ? std::move(ended) : [](Outcome) {});
    if (!first)
        return;
    // Heard even after the log-out has dropped every other reply: it is the log-out's own.
    m_server.postCore(
        CoreMode::Logout, {}, [this](const Form&) { end(Outcome::Answered); },
        [this] { end(Outcome::Refused); }, Server::Hearing::Always);
}

void OwedLogOut::settle()
{
    m_storage.remove(Note);
    setAside();
}

void OwedLogOut::setAside()
{
    if (!m_storage.exists(Ready))
        m_storage.write(Ready, "1");
}

void OwedLogOut::end(Outcome outcome)
{
    if (outcome == Outcome::Answered)
        settle();
    for (const Ended& ended : std::exchange(m_waiting, {}))
        ended(outcome);
}

} // namespace tirvo
