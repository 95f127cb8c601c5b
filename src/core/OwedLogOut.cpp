#include "core/OwedLogOut.h"

#include "core/Server.h"

namespace tirvo {
namespace {

const QString Note = "logout-owed";

} // namespace

bool OwedLogOut::owed() const
{
    return m_storage.exists(Note);
}

bool OwedLogOut::owe()
{
    return m_storage.write(Note, "1");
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
}

void OwedLogOut::end(Outcome outcome)
{
    if (outcome == Outcome::Answered)
        settle();
    for (const Ended& ended : std::exchange(m_waiting, {}))
        ended(outcome);
}

} // namespace tirvo
