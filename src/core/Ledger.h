#pragma once

#include "core/Marker.h"
#include "display/Ticker.h"

#include <map>
#include <memory>
#include <vector>

namespace tirvo {

/// The requests on their way that change what the server keeps. The server knows a member by the
/// phone alone, so one of them that reached it after the next member's log-in would be booked on
/// that member: a log-in goes out only once the ledger is clear. Each request has a bounded life on
/// the app's clock, after which it counts as ended, whatever the server does. A note in storage
/// outlives the app: a start that finds it counts what was on its way as ended only once that same
/// life has passed since the start, as no clock can say how long the app was away.
class Ledger
{
public:
    /// Longer than the shopper's patience, so that a late reply is still heard, and short enough
    /// that the next member is kept waiting for a minute or two at most.
    static constexpr int Life = 90'000;
    using Entry = quint64;

    Ledger(Storage& storage, Ticker& ticker);
    Q_DISABLE_COPY_MOVE(Ledger)

    /// Notes a request that is about to go out. Should its life run out before it leaves,
    /// `expired` runs, and then it has ended: what its sender does on hearing so comes before
    /// anything that waits for the ledger.
    Entry enter(Action expired);
    /// Whether it has had neither its end nor its time yet.
    bool onItsWay(Entry entry) const { return m_entries.contains(entry); }
    /// Its answer or its failure has come.
    void leave(Entry entry);

    /// Whether nothing is on its way, nor may be still from before the start.
    bool clear() const { return m_entries.empty() && !m_sinceStart.running(); }
    /// Runs `cleared` once it is clear: at once, when it is.
    void whenClear(Action cleared);
    /// Runs `ended` once what was noted since the start has ended, whatever the note says of
    /// before it: at once, when nothing is on its way.
    void whenThisRunsHaveEnded(Action ended);

private:
    struct Waiter
    {
        bool beforeTheStartToo;
        Action ready;
    };

    void note();
    void clearedUp();
    void release();

    /// Up while anything is on its way.
    Marker m_note;
    Ticker& m_ticker;
    std::map<Entry, std::unique_ptr<Timer>> m_entries;
    /// Runs while what the note says was on its way before the start may still be.
    Timer m_sinceStart;
    /// In the order they came, each run only once what it waits for holds, as one that runs may
    /// note a request again.
    std::vector<Waiter> m_waiters;
    Entry m_issued = 0;
};

} // namespace tirvo
