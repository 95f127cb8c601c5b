#include "core/Ledger.h"

#include "device/Storage.h"

namespace tirvo {
namespace {

/// Beside the device id, where a log-out deletes nothing: kept while anything is on its way.
const QString Note = "requests-away";
/// The note while nothing is on its way, which needs no more room to become it.
const QString Ready = "requests-ready";

} // namespace

Ledger::Ledger(Storage& storage, Ticker& ticker)
    : m_storage(storage), m_ticker(ticker), m_sinceStart(ticker)
{
    for (const QString& file : {Note, Ready})
        m_storage.tidy(file);
    if ((m_storage.presence(Note) == Presence::Present))
        m_sinceStart.after(Life, [this] { clearedUp(); });
    else if (!(m_storage.presence(Ready) == Presence::Present))
        m_storage.write(Ready, "1");
}

Ledger::Entry Ledger::enter(Action expired)
{
    // Noted first: should the app end while it is on its way, the next start still knows.
    if (clear())
        note();
    const Entry entry = ++m_issued;
    auto& life = m_entries[entry];
    life = std::make_unique<Timer>(m_ticker);
    life->after(Life, [this, entry, expired = std::move(expired)] {
        leave(entry);
        fire(expired);
    });
    return entry;
}

void Ledger::leave(Entry entry)
{
    if (m_entries.erase(entry) > 0 && clear())
        clearedUp();
}

void Ledger::whenClear(Action cleared)
{
    if (clear())
        return fire(cleared);
    m_whenClear.push_back(std::move(cleared));
}

void Ledger::note()
{
    if (!(m_storage.presence(Note) == Presence::Present) && !((m_storage.presence(Ready) == Presence::Present) && m_storage.rename(Ready, Note)))
        m_storage.write(Note, "1");
}

void Ledger::clearedUp()
{
    if (!clear())
        return;
    if ((m_storage.presence(Note) == Presence::Present) && !m_storage.rename(Note, Ready))
        m_storage.remove(Note);
    for (const Action& cleared : std::exchange(m_whenClear, {}))
        fire(cleared);
}

} // namespace tirvo
