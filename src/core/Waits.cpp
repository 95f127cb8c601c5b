/*
 * Keeps a table of waits by ticket, each with its patience, perhaps a progress and later perhaps
 * an alert. A verdict removes the wait at once through end. Without one, giveUp or the patience
 * running out swaps a shown progress for an alert, and a wait that is over stays in the table only
 * while that alert stands.
 */
#include "core/Waits.h"

#include "core/Dialogs.h"
#include "core/Patience.h"

#include <cassert>

namespace tirvo {

struct Requests::Waits::Wait
{
    explicit Wait(Ticker& ticker) : patience(ticker) {}

    Shown shown = Shown::Progress;
    Patience patience;
    std::optional<Dialogs::ProgressKey> progress;
    std::unique_ptr<NativeView> noReply;
    Action ranOut;
    /// Nothing more will come: it goes once its alert is closed.
    bool over = false;
};

Requests::Waits::Waits(Dialogs& dialogs) : m_dialogs(dialogs) {}

Requests::Waits::~Waits()
{
    // The table is emptied first, so a ticket looked up while the progresses close is no longer
    // found.
    for (auto& [ticket, wait] : std::exchange(m_waits, {}))
        closeProgress(*wait);
}

Requests::Ticket Requests::Waits::start(Shown shown, Action ranOut)
{
    assert(shown != Shown::Nothing);
    const Ticket ticket = ++m_issued;
    auto wait = std::make_unique<Wait>(m_dialogs.ticker());
    wait->shown = shown;
    if (shown == Shown::Progress)
        wait->progress = m_dialogs.DIALOG_LOADING();
    wait->ranOut = std::move(ranOut);
    wait->patience.start([this, ticket] { this->ranOut(ticket); });
    m_waits.emplace(ticket, std::move(wait));
    return ticket;
}

void Requests::Waits::end(Ticket ticket)
{
    const auto found = m_waits.find(ticket);
    if (found == m_waits.end())
        return;
    // Out of the table first: what the verdict opens next may start a wait of its own.
    const std::unique_ptr<Wait> wait = std::move(found->second);
    m_waits.erase(found);
    closeProgress(*wait);
}

void Requests::Waits::giveUp(Ticket ticket, bool unsent)
{
    const auto found = m_waits.find(ticket);
    if (found == m_waits.end())
        return;
    Wait& wait = *found->second;
    // Still running means that the patience has not run out. Once it has, showGivingUp has stopped
    // it, and no second alert is opened here.
    if (wait.patience.running())
        showGivingUp(wait, ticket, unsent);
    over(ticket);
}

void Requests::Waits::over(Ticket ticket)
{
    const auto found = m_waits.find(ticket);
    if (found == m_waits.end())
        return;
    Wait& wait = *found->second;
    wait.patience.stop();
    closeProgress(wait);
    wait.over = true;
    // With an alert standing, the entry stays and the closed handler erases it; if the alert was
    // closed earlier, noReply is empty and the entry goes now.
    if (!wait.noReply)
        m_waits.erase(found);
}

void Requests::Waits::withdrawAlerts()
{
    std::erase_if(m_waits, [](const auto& entry) { return entry.second->over; });
}

void Requests::Waits::ranOut(Ticket ticket)
{
    Wait& wait = *m_waits.at(ticket);
    showGivingUp(wait, ticket);
    // Copied, because the sender may end this ticket while the action runs, which destroys the
    // Wait that holds it.
    const Action ranOut = wait.ranOut;
    // Last: the sender may answer it by starting something new.
    fire(ranOut);
}

void Requests::Waits::showGivingUp(Wait& wait, Ticket ticket, bool unsent)
{
    wait.patience.stop();
    // The progress goes first, so that the alert lies over whatever shows in its place.
    closeProgress(wait);
    if (wait.shown != Shown::Progress)
        return;
    const auto closed = [this, ticket] {
        const auto found = m_waits.find(ticket);
        if (found == m_waits.end())
            return;
        found->second->noReply.reset();
        if (found->second->over)
            m_waits.erase(found);
    };
    wait.noReply = unsent ? m_dialogs.notSentAlert(closed) : m_dialogs.noReplyAlert(closed);
}

void Requests::Waits::closeProgress(Wait& wait)
{
    // The key is cleared as it is used, so the progress is closed once although several paths,
    // such as giveUp and then over, come through here.
    if (wait.progress)
        m_dialogs.DIALOG_UNLOADING(*std::exchange(wait.progress, std::nullopt));
}

} // namespace tirvo
