#include "core/Requests.h"

namespace tirvo {

Requests::Requests(Server& server, Dialogs& dialogs)
    : m_server(server), m_waits(dialogs, [this] { dropAll(); })
{}

Requests::Id Requests::begin(Step step, Counted counted, GaveUp gaveUp)
{
    const Id id = ++m_issued;
    if (!step.name.isEmpty()) {
        // The member has sent something else for the step: what the older requests carried is no
        // longer theirs.
        std::vector<Id> replaced;
        for (const auto& [older, request] : m_requests) {
            if (request.step.name == step.name && request.step.carried != step.carried)
                replaced.push_back(older);
        }
        for (const Id older : replaced)
            end(older);
        StepState& state = m_steps[step.name];
        state.carried = step.carried;
        state.newest = id;
    }

    Request& request = m_requests[id];
    if (step.shown == Shown::Progress) {
        request.wait = m_waits.DIALOG_LOADING([this, id](auto) {
            const auto found = m_requests.find(id);
            if (found == m_requests.end())
                return;
            found->second.gaveUpAlready = true;
            fire(found->second.gaveUp, id);
        });
    }
    request.step = std::move(step);
    request.counted = std::move(counted);
    request.gaveUp = std::move(gaveUp);
    return id;
}

void Requests::postCore(Id id, CoreMode mode, const Form& fields)
{
    m_server.postCore(mode, fields,
                      m_life.guard([this, id](const Form& reply) { replied(id, reply); }),
                      m_life.guard([this, id](Http::Failure) { failed(id); }));
}

Requests::Id Requests::postCore(Step step, CoreMode mode, const Form& fields, Counted counted,
                                GaveUp gaveUp)
{
    const Id id = begin(std::move(step), std::move(counted), std::move(gaveUp));
    postCore(id, mode, fields);
    return id;
}

void Requests::replied(Id id, const Form& reply)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end())
        return;
    const Request& request = found->second;
    if (!request.step.verdict.isEmpty() && !reply.has(request.step.verdict))
        return failed(id);
    if (!counts(id, request))
        return end(id);

    // Out of the table first: what the verdict opens next may send again.
    const Request answered = std::move(found->second);
    m_requests.erase(found);
    if (answered.wait)
        m_waits.DIALOG_UNLOADING(*answered.wait);
    if (!answered.step.name.isEmpty() && (!answered.step.settles || answered.step.settles(reply)))
        settle(answered.step.name);
    fire(answered.counted, id, reply);
}

/// No other reply will come.
void Requests::failed(Id id)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end())
        return;
    // A newer one of the step carries the same, and is still on its way.
    const QString& step = found->second.step.name;
    if (!step.isEmpty() && m_steps.at(step).newest != id)
        return end(id);
    const Request request = std::move(found->second);
    m_requests.erase(found);
    // A wait that has given up already says nothing more.
    if (request.wait)
        m_waits.showNoReply(*request.wait);
    if (!request.gaveUpAlready)
        fire(request.gaveUp, id);
}

bool Requests::counts(Id id, const Request& request) const
{
    // A step of its own has no other request.
    if (request.step.name.isEmpty())
        return true;
    const StepState& state = m_steps.at(request.step.name);
    return id > state.settledUpTo && request.step.carried == state.carried;
}

void Requests::end(Id id)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end())
        return;
    const std::optional<Waits::Ticket> wait = found->second.wait;
    m_requests.erase(found);
    if (wait)
        m_waits.DIALOG_UNLOADING(*wait);
}

/// Every request of the step sent so far has had its answer.
void Requests::settle(const QString& step)
{
    m_steps[step].settledUpTo = m_issued;
    std::vector<Id> answered;
    for (const auto& [id, request] : m_requests) {
        if (request.step.name == step)
            answered.push_back(id);
    }
    for (const Id id : answered)
        end(id);
}

void Requests::forget()
{
    // Which drops them all.
    m_waits.forget();
}

void Requests::dropAll()
{
    m_life.renew();
    m_requests.clear();
    m_steps.clear();
}

} // namespace tirvo
