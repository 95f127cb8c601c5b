#include "core/Ledger.h"

#include <algorithm>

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
    // Noted first: should the app end while it is on its way, the next start still knows. Also
    // while what was on its way before the start may still be, as the note that said so may be
    // one that the disk could not tell of.
    if (m_entries.empty())
        note();
    const Entry entry = ++m_issued;
    auto& life = m_entries[entry];
    life = std::make_unique<Timer>(m_ticker);
    life->after(Life, [this, entry, expired = std::move(expired)] {
        // Its sender hears first, as it does of an answer or a failure: what it sends then is
        // noted before the ledger can clear.
        fire(expired);
        leave(entry);
    });
    return entry;
}

void Ledger::leave(Entry entry)
{
    if (m_entries.erase(entry) == 0)
        return;
    if (clear())
        clearedUp();
    else if (m_entries.empty())
        release();
}

void Ledger::whenClear(Action cleared)
{
    if (clear())
        return fire(cleared);
    m_waiters.push_back({true, std::move(cleared)});
}

void Ledger::whenThisRunsHaveEnded(Action ended)
{
    if (m_entries.empty())
        return fire(ended);
    m_waiters.push_back({false, std::move(ended)});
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
    release();
}

void Ledger::release()
{
    for (;;) {
        const auto ready = std::ranges::find_if(m_waiters, [this](const Waiter& waiter) {
            return m_entries.empty() && (!waiter.beforeTheStartToo || !m_sinceStart.running());
        });
        if (ready == m_waiters.end())
            return;
        const Action run = std::move(ready->ready);
        m_waiters.erase(ready);
        fire(run);
    }
}

} // namespace tirvo
