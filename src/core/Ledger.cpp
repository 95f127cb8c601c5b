#include "core/Ledger.h"

namespace tirvo {
namespace {

/// Beside the device id, where a log-out deletes nothing: kept while anything is on its way.
const QString Note = "requests-away";
/// The note while nothing is on its way, which needs no more room to become it.
const QString Ready = "requests-ready";

} // namespace

Ledger::Ledger(Storage& storage, Ticker& ticker)
    : m_note(storage, Note, Ready), m_ticker(ticker), m_sinceStart(ticker)
{
    // A note that the disk cannot tell of may be there.
    if (m_note.up())
        m_sinceStart.after(Life, [this] { clearedUp(); });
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
    // Where even that fails, nothing is noted, and a restart would not know.
    (void)m_note.raise();
}

void Ledger::clearedUp()
{
    if (!clear())
        return;
    m_note.lower();
    for (const Action& cleared : std::exchange(m_whenClear, {}))
        fire(cleared);
}

} // namespace tirvo
