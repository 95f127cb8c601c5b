#include "core/StepRule.h"

namespace tirvo {

void StepRule::begun(Id id, Step step)
{
    m_requests[id] = {.step = std::move(step)};
}

StepRule::Endings StepRule::asked(Id id, const QString& carried)
{
    return claim(id, carried, false);
}

StepRule::Endings StepRule::sent(Id id, const QString& carried)
{
    return claim(id, carried, true);
}

StepRule::Endings StepRule::claim(Id id, const QString& carried, bool sent)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end())
        return {};
    Request& request = found->second;
    request.sent = request.sent || sent;
    request.carried = carried;
    const QString name = request.step.name;
    if (name.isEmpty())
        return {};
    m_newest[name] = id;

    Endings endings;
    for (auto other = m_requests.begin(); other != m_requests.end();) {
        const std::optional<End> fate =
            other->first == id ? std::nullopt
                               : fateOf(other->second, other->first < id, name, carried);
        if (fate)
            endings.push_back({other->first, *fate});
        else if (other->first < id && other->second.step.name == name && other->second.sent &&
                 other->second.carried == carried)
            request.sentBefore = true;
        if (fate == End::Unheard) {
            other = m_requests.erase(other);
            continue;
        }
        if (fate == End::Replaced)
            other->second.replaced = true;
        ++other;
    }
    return endings;
}

StepRule::Endings StepRule::replied(Id id, bool settles)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end())
        return {};
    const Request request = found->second;
    m_requests.erase(found);
    if (request.replaced && !settles)
        return {{id, End::Unheard}};
    // The others end first: what the verdict opens next may send again.
    Endings endings;
    if (settles && !request.step.name.isEmpty())
        endings = settle(id, request.step.name);
    endings.push_back({id, End::Answered});
    return endings;
}

StepRule::Endings StepRule::failed(Id id)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end())
        return {};
    const Request request = found->second;
    m_requests.erase(found);
    // A newer request of the step answers for it. One whose patience ran out still gives up: its
    // sender learns that no reply will come, and whether anything of it went out.
    const QString& name = request.step.name;
    const bool spokenFor = !name.isEmpty() && m_newest[name] != id;
    const bool silent = request.replaced || spokenFor;
    return {{id, silent ? End::Unheard : End::GaveUp}};
}

bool StepRule::ranOutOfPatience(Id id)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end() || found->second.replaced || found->second.gaveUp)
        return false;
    found->second.gaveUp = true;
    return true;
}

StepRule::Endings StepRule::withdraw(Id id)
{
    if (m_requests.erase(id) == 0)
        return {};
    return {{id, End::Unheard}};
}

bool StepRule::sentBefore(Id id) const
{
    const auto found = m_requests.find(id);
    return found != m_requests.end() && found->second.sentBefore;
}

/// What becomes of another request when one of the step goes out carrying `carried`.
std::optional<StepRule::End> StepRule::fateOf(const Request& other, bool older, const QString& step,
                                              const QString& carried)
{
    if (other.step.name != step || other.replaced)
        return std::nullopt;
    // One that never went out gives its place to a newer one, which goes in its stead.
    if (!other.sent)
        return older ? std::optional(End::Unheard) : std::nullopt;
    // The same, sent again.
    if (other.carried == carried)
        return std::nullopt;
    return other.step.replaced == Replaced::Unheard ? End::Unheard : End::Replaced;
}

/// Every other request of the step has had its answer.
StepRule::Endings StepRule::settle(Id answered, const QString& step)
{
    Endings endings;
    for (auto other = m_requests.begin(); other != m_requests.end();) {
        if (other->first != answered && other->second.step.name == step) {
            endings.push_back({other->first, End::Unheard});
            other = m_requests.erase(other);
        } else {
            ++other;
        }
    }
    return endings;
}

} // namespace tirvo
