#include "core/Waits.h"

#include "core/Dialogs.h"
#include "core/Patience.h"

namespace tirvo {

struct Waits::Wait
{
    explicit Wait(Ticker& ticker) : patience(ticker) {}

    Patience patience;
    std::optional<Dialogs::ProgressKey> progress;
    Alert alert = Alert::NoReply;
    std::unique_ptr<NativeView> noReply;
    GaveUp gaveUp;
    bool answered = false;
    bool gaveUpAlready = false;
};

Waits::Waits(Dialogs& dialogs, Action forgotten)
    : m_dialogs(dialogs), m_forgotten(std::move(forgotten))
{
    dialogs.m_waits.insert(this);
}

Waits::~Waits()
{
    m_dialogs.m_waits.erase(this);
    for (auto& [ticket, wait] : std::exchange(m_waits, {}))
        closeProgress(*wait);
}

Waits::Ticket Waits::DIALOG_LOADING(GaveUp gaveUp)
{
    return begin(m_dialogs.pleaseWait(), Alert::NoReply, std::move(gaveUp));
}

Waits::Ticket Waits::DIALOG_LOADING(const QString& topic, const QString& body, GaveUp gaveUp)
{
    return begin(std::pair(topic, body), Alert::NoReply, std::move(gaveUp));
}

Waits::Ticket Waits::await(GaveUp gaveUp)
{
    return begin(std::nullopt, Alert::NoReply, std::move(gaveUp));
}

Waits::Ticket Waits::quietly(GaveUp gaveUp)
{
    return begin(std::nullopt, Alert::None, std::move(gaveUp));
}

Waits::Ticket Waits::begin(std::optional<std::pair<QString, QString>> progress, Alert alert,
                           GaveUp gaveUp)
{
    const Ticket ticket = ++m_issued;
    auto wait = std::make_unique<Wait>(m_dialogs.m_ticker);
    if (progress)
        wait->progress = m_dialogs.showProgress(progress->first, progress->second);
    wait->alert = alert;
    wait->gaveUp = std::move(gaveUp);
    wait->patience.start([this, ticket] { giveUp(ticket); });
    m_waits.emplace(ticket, std::move(wait));
    return ticket;
}

bool Waits::DIALOG_UNLOADING(Ticket ticket)
{
    const auto found = m_waits.find(ticket);
    if (found == m_waits.end())
        return false;
    // Out of the table first: what the reply opens next may start a wait of its own.
    const std::unique_ptr<Wait> wait = std::move(found->second);
    m_waits.erase(found);
    closeProgress(*wait);
    return !wait->answered;
}

bool Waits::answered(Ticket ticket)
{
    const auto found = m_waits.find(ticket);
    if (found == m_waits.end() || found->second->answered)
        return false;
    Wait& wait = *found->second;
    wait.answered = true;
    wait.patience.stop();
    wait.noReply.reset();
    return true;
}

void Waits::showNoReply(Ticket ticket)
{
    const auto found = m_waits.find(ticket);
    if (found == m_waits.end() || found->second->answered)
        return;
    // No other reply will come: the wait is over once its alert is closed. One that has given up
    // has said so already.
    Wait& wait = *found->second;
    wait.answered = true;
    if (!wait.gaveUpAlready)
        return giveUp(ticket);
    if (!wait.noReply)
        m_waits.erase(found);
}

bool Waits::unanswered() const
{
    return std::ranges::any_of(m_waits, [](const auto& entry) { return !entry.second->answered; });
}

bool Waits::unanswered(Ticket ticket) const
{
    const auto found = m_waits.find(ticket);
    return found != m_waits.end() && !found->second->answered;
}

void Waits::forget()
{
    for (auto& [ticket, wait] : std::exchange(m_waits, {}))
        closeProgress(*wait);
    fire(m_forgotten);
}

void Waits::giveUp(Ticket ticket)
{
    Wait& wait = *m_waits.at(ticket);
    wait.patience.stop();
    wait.gaveUpAlready = true;
    // The progress goes first, so that the alert lies over whatever shows in its place.
    closeProgress(wait);
    const GaveUp gaveUp = wait.gaveUp;
    if (wait.alert == Alert::None) {
        if (wait.answered)
            m_waits.erase(ticket);
        return fire(gaveUp, ticket);
    }
    wait.noReply = m_dialogs.noReplyAlert([this, ticket] {
        const auto found = m_waits.find(ticket);
        if (found == m_waits.end())
            return;
        found->second->noReply.reset();
        if (found->second->answered)
            m_waits.erase(found);
    });
    // Last: the sender may answer it by starting something new.
    fire(gaveUp, ticket);
}

void Waits::closeProgress(Wait& wait)
{
    if (wait.progress)
        m_dialogs.closeProgress(*std::exchange(wait.progress, std::nullopt));
}

} // namespace tirvo
