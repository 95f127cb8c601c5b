/*
 * Takes each request from its post to its ending. `begin` enters it in the table and in the rule,
 * `send` posts it, and replies, failures, withdrawals and the end of a visit are put to the rule,
 * which names the requests that end by them. `apply` passes those to `end`, which tells the
 * sender. The table is the shared state: a handler whose id is no longer in it does nothing, so a
 * late reply has no effect.
 */
#include "core/Requests.h"

#include "core/Waits.h"

namespace tirvo {
namespace {

// Requests of a step count as the same when these texts are equal, so the order of the fields
// matters too: 7 with a=1 and b=2 gives `7&a=1&b=2`.
QString carriedBy(const QString& what, const Form& fields)
{
    QStringList carried{what};
    for (const Form::Field& field : fields.fields())
        carried += field.name + '=' + field.value;
    return carried.join('&');
}

} // namespace

Requests::Requests(Server& server, Dialogs& dialogs)
    : m_server(server), m_waits(std::make_unique<Waits>(dialogs))
{
    server.visitBegun.add(m_life.guard([this] { endVisit(); }));
}

Requests::~Requests() = default;

Requests::Id Requests::begin(Step step, Counted counted, GaveUp gaveUp)
{
    const Id id = ++m_issued;
    m_rule.begun(id, {step.name, step.replaced});
    Request& request = m_requests[id];
    request = {.carried = std::move(step.carried),
               .verdict = step.verdict,
               .settles = std::move(step.settles),
               .hearing = step.hearing,
               .shown = step.shown,
               .counted = std::move(counted),
               .gaveUp = std::move(gaveUp)};
    if (step.shown != Shown::Nothing)
        request.wait = m_waits->start(step.shown, [this, id] { ranOutOfPatience(id); });
    // A step that names what it carries takes its place now, before its post; the others do so in
    // `send`.
    if (request.carried)
        apply(m_rule.asked(id, *request.carried));
    return id;
}

void Requests::postCore(Id id, CoreMode mode, const Form& fields)
{
    // The lambda may hold `fields` by reference because `send` calls it before it returns, or not
    // at all.
    send(id, carriedBy(QString::number(int(mode)), fields),
         [this, mode, &fields](auto replied, auto failed, Server::Hearing hearing) {
             return m_server.postCore(mode, fields, std::move(replied), std::move(failed), hearing);
         });
}

Requests::Id Requests::postCore(Step step, CoreMode mode, const Form& fields, Counted counted,
                                GaveUp gaveUp)
{
    const Id id = begin(std::move(step), std::move(counted), std::move(gaveUp));
    postCore(id, mode, fields);
    return id;
}

Requests::Id Requests::upload(Step step, const Form& fields, const QString& filePath,
                              Counted counted, GaveUp gaveUp)
{
    const Id id = begin(std::move(step), std::move(counted), std::move(gaveUp));
    // The empty recall means that ending an upload early silences its verdict but does not stop
    // the file.
    send(id, carriedBy(filePath, fields),
         [this, &fields, &filePath](auto replied, auto failed, Server::Hearing hearing) {
             m_server.upload(fields, filePath, std::move(replied), std::move(failed), hearing);
             return Server::Recall();
         });
    return id;
}

void Requests::send(Id id, const QString& carried, const Post& post)
{
    const auto found = m_requests.find(id);
    // A newer one of its step has gone out in its place, or the visit has ended.
    if (found == m_requests.end())
        return;
    // Copied first, since the endings applied next may take entries out of the table; `found` is
    // not used after them.
    const Server::Hearing hearing = found->second.hearing;
    apply(m_rule.sent(id, found->second.carried.value_or(carried)));
    Server::Recall recall =
        post(m_life.guard([this, id](const Form& reply) { replied(id, reply); }),
             m_life.guard([this, id](Http::Failure why) { failed(id, why); }), hearing);
    // It may have ended already, and then it stays where it is until it would go out.
    if (const auto sent = m_requests.find(id); sent != m_requests.end())
        sent->second.recall = std::move(recall);
    else
        fire(recall);
}

void Requests::replied(Id id, const Form& reply)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end())
        return;
    const Request& request = found->second;
    // A reply without its verdict variable still shows that the server answered, so it counts as
    // lost and not as unsent.
    if (!request.verdict.isEmpty() && !reply.has(request.verdict))
        return failed(id, Http::Failure::Lost);
    apply(m_rule.replied(id, !request.settles || request.settles(reply)), reply);
}

/// No other reply will come. Of a request sent again, the earlier post may have reached the
/// server though this one never left.
void Requests::failed(Id id, Http::Failure why)
{
    // Noted before the rule is asked, because `end` reads it to tell unsent from lost.
    if (const auto found = m_requests.find(id); found != m_requests.end())
        found->second.failure = m_rule.sentBefore(id) ? Http::Failure::Lost : why;
    apply(m_rule.failed(id));
}

void Requests::ranOutOfPatience(Id id)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end())
        return;
    if (m_rule.ranOutOfPatience(id))
        fire(found->second.gaveUp, id, NoVerdict::Patience);
}

void Requests::apply(const StepRule::Endings& endings, const Form& reply)
{
    // A callback run for one ending may end another of the list; `end` then finds no entry and
    // skips it.
    for (const auto& [id, how] : endings)
        end(id, how, reply);
}

void Requests::end(Id id, StepRule::End how, const Form& reply)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end())
        return;
    // Copied because a replaced request loses its ticket here, so that its final ending does not
    // close the same wait twice.
    const std::optional<Ticket> wait = found->second.wait;
    if (how == StepRule::End::Replaced) {
        // It waits on quietly, for an acceptance.
        found->second.wait.reset();
        if (wait)
            m_waits->over(*wait);
        return;
    }

    // Out of the table first: what the verdict opens next may send again.
    const Request request = std::move(found->second);
    m_requests.erase(found);
    // Fired for each final ending; once the post has left, the server holds nothing under that id
    // and this does nothing.
    fire(request.recall);
    switch (how) {
    case StepRule::End::Answered:
        if (wait)
            m_waits->end(*wait);
        return fire(request.counted, id, reply);
    case StepRule::End::GaveUp:
        if (wait)
            m_waits->giveUp(*wait, request.failure == Http::Failure::Unsent);
        return fire(request.gaveUp, id,
                    request.failure == Http::Failure::Unsent ? NoVerdict::Unsent : NoVerdict::Lost);
    case StepRule::End::Unheard:
    case StepRule::End::Replaced:
        if (wait)
            m_waits->over(*wait);
        return;
    }
}

void Requests::endVisit()
{
    // Collected first, since `withdraw` leads to `end`, which erases from the table being walked.
    std::vector<Id> ended;
    for (const auto& [id, request] : m_requests) {
        if (request.hearing == Server::Hearing::ThisVisit)
            ended.push_back(id);
    }
    for (const Id id : ended)
        apply(m_rule.withdraw(id));
    m_waits->withdrawAlerts();
}

} // namespace tirvo
