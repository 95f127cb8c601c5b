#include "core/Server.h"

#include "core/DeviceFacts.h"
#include "core/Language.h"
#include "core/OwedLogOut.h"
#include "core/Record.h"

namespace tirvo {
namespace {

bool changes(Endpoint endpoint, const Form& form)
{
    switch (changesOf(endpoint)) {
    case Changes::Nothing:
        return false;
    case Changes::Something:
        return true;
    case Changes::ByMode:
        return changesSomething(CoreMode(form["mode"].toInt()));
    }
    return true;
}

} // namespace

QString pathOf(Endpoint endpoint)
{
    switch (endpoint) {
    case Endpoint::Core:
        return "App_Core.php";
    case Endpoint::Registration:
        return "APP_Reg.php";
    case Endpoint::Upload:
        return "App_Upload.php";
    case Endpoint::PushList:
        return "App_PushList.php";
    }
    return {};
}

/// A post on its way, as the ledger knows it.
struct Server::Away
{
    Ledger::Entry entry = 0;
    Http::Close close;
    bool closed = false;
};

Server::Server(Http& http, QString SERVERPATH, const DeviceFacts& device, const Language& language,
               Storage& storage, Ticker& ticker)
    : m_http(http), SERVERPATH(std::move(SERVERPATH)), m_device(device), m_language(language),
      m_ledger(storage, ticker)
{}

Form::Field Server::uid() const
{
    return {"uid", m_device.UID};
}

Form::Field Server::lang() const
{
    return {"lang", QString::number(m_language.LANG)};
}

Server::Recall Server::postCore(CoreMode mode, const Form& fields, Http::Replied replied,
                                Http::Failed failed, Hearing hearing)
{
    Held post{mode, fields, std::move(replied), std::move(failed), hearing};
    if (handOverOf(mode) == HandOver::None) {
        sendCore(post);
        return {};
    }
    const HeldId id = ++m_holds;
    m_held.emplace(id, std::move(post));
    hold(id);
    return m_life.guard([this, id] { m_held.erase(id); });
}

/// A log-out waits for the member's own posts, which the server would book on nobody once it has
/// taken it; a log-in or a sign-up for every post on its way, the last member's and earlier
/// log-ins alike, and then for the owed log-out, which it also waits for when that is on its way.
void Server::hold(HeldId id)
{
    const auto found = m_held.find(id);
    if (found == m_held.end())
        return;
    const auto released = m_life.guard([this, id] { release(id); });
    if (handOverOf(found->second.mode) == HandOver::ToNobody)
        return m_ledger.whenThisRunsHaveEnded(released);
    m_ledger.whenClear(m_life.guard([this, id, released] {
        if (!m_held.contains(id))
            return;
        if (!m_owed || (!m_owed->owed() && !m_owed->onItsWay()))
            return released();
        // An answer or a refusal, which leaves nothing on its way: either way the post goes
        // next, once what the log-out let out meanwhile has ended.
        m_owed->send([this, released](auto) { m_ledger.whenClear(released); });
    }));
}

void Server::release(HeldId id)
{
    const auto found = m_held.find(id);
    if (found == m_held.end())
        return;
    const Held post = std::move(found->second);
    m_held.erase(found);
    if (handOverOf(post.mode) == HandOver::ToMember)
        return handOver(post);
    sendCore(post);
}

std::optional<Server::Awaited> Server::awaited() const
{
    const auto held = [this](HandOver to) {
        return std::ranges::any_of(
            m_held, [to](const auto& post) { return handOverOf(post.second.mode) == to; });
    };
    if (!held(HandOver::ToMember))
        return std::nullopt;
    // Once the ledger is clear, only the log-out is left; while it is out, it is the one awaited.
    const bool logOutOut = m_owed && m_owed->onItsWay() && !held(HandOver::ToNobody);
    if (logOutOut || m_ledger.clear())
        return Awaited::LogOut;
    return Awaited::EarlierOnes;
}

Server::Send Server::posting(const QString& endpoint, const Form& form)
{
    return [this, endpoint, form](Http::Replied replied, Http::Failed failed) {
        return m_http.post(url(endpoint), form, std::move(replied), std::move(failed));
    };
}

void Server::sendCore(const Held& post)
{
    this->post(Endpoint::Core, fill(post), post.replied, post.failed, post.hearing);
}

const Form& Server::fill(const Held& post)
{
    // The post's own fields lead, in its sender's order, wherever an earlier post first set them.
    // The server knows the member by the device id: a post without it is answered for nobody.
    Form form{{"mode", QString::number(int(post.mode))}, uid(), lang()};
    form.merge(post.fields);
    for (const auto& [name, value] : variablesCore.fields()) {
        if (!form.has(name))
            form.set(name, value);
    }
    variablesCore = form;
    return variablesCore;
}

void Server::post(Endpoint endpoint, const Form& form, Http::Replied replied, Http::Failed failed,
                  Hearing hearing)
{
    const Lifetime& heard = hearing == Hearing::Always ? m_life : m_visit;
    auto onReply =
        heard.guard([replied = std::move(replied)](const Form& reply) { fire(replied, reply); });
    auto onFailure =
        heard.guard([failed = std::move(failed)](Http::Failure why) { fire(failed, why); });
    if (!changes(endpoint, form)) {
        m_http.post(url(pathOf(endpoint)), form, std::move(onReply), std::move(onFailure));
        return;
    }
    // What is heard always has no visit to be heard in after its life.
    sendNoted(posting(pathOf(endpoint), form),
              {std::move(onReply), std::move(onFailure), hearing == Hearing::Always});
}

/// The server gives the phone to the member that the post names once it has taken it.
void Server::handOver(const Held& post)
{
    // Owed from the moment it leaves: should the app end before its verdict, the next start gives
    // the phone back before it trusts the server. Noted also where the disk cannot tell whether
    // a debt is there, but then it may be an older one, which a refusal does not settle.
    const bool owedBefore = m_owed && m_owed->owed();
    const bool noted = m_owed && m_owed->owe() && !owedBefore;
    const QString val = post.fields["val"];
    const Lifetime& heard = post.hearing == Hearing::Always ? m_life : m_visit;
    const auto onReply =
        heard.guard([replied = post.replied](const Form& reply) { fire(replied, reply); });
    const auto onFailure =
        heard.guard([failed = post.failed](Http::Failure why) { fire(failed, why); });
    const Form form = fill(post);
    // The password's digest does not travel on with later posts.
    if (post.mode == CoreMode::Login)
        forget("val");
    sendNoted(
        posting(pathOf(Endpoint::Core), form),
        {[this, onReply, noted, val](const Form& reply) {
             const quint64 settled = m_owed ? m_owed->settlements() : 0;
             onReply(reply);
             const std::optional<bool> accepted =
                 reply.has("ret") ? std::optional(toNumber(reply["ret"]) != -1) : std::nullopt;
             // Taken up when its sender settled the debt: the member is in. A note that
             // the disk could not lower is the next start's to give back.
             const bool takenUp = accepted == true && (!m_owed || m_owed->settlements() != settled);
             judged(accepted, takenUp, true, noted, val);
         },
         [this, onFailure, noted, val](Http::Failure why) {
             onFailure(why);
             judged(std::nullopt, false, why == Http::Failure::Lost, noted, val);
         },
         // A late acceptance would let in a member whose phone has been given back.
         true});
}

void Server::judged(std::optional<bool> accepted, bool takenUp, bool mayHaveReached, bool noted,
                    const QString& val)
{
    if (!takenUp && variablesCore["val"] == val)
        forget("val");
    if (accepted == false || !mayHaveReached) {
        if (noted)
            m_owed->settle();
        return;
    }
    if (!takenUp)
        giveBack();
}

/// Told at once, and owed until it is answered, so that not even a restart lets the next start
/// show that member's card. What waits to go out goes after it.
void Server::giveBack()
{
    if (!m_owed)
        return;
    // Noted also where the disk cannot tell whether it is, and told even where it cannot be
    // noted: then only a restart would not know.
    (void)m_owed->owe();
    m_owed->send({});
}

void Server::upload(const Form& form, const QString& filePath, Http::Replied replied,
                    Http::Failed failed, Hearing hearing)
{
    const Lifetime& heard = hearing == Hearing::Always ? m_life : m_visit;
    auto onReply =
        heard.guard([replied = std::move(replied)](const Form& reply) { fire(replied, reply); });
    auto onFailure =
        heard.guard([failed = std::move(failed)](Http::Failure why) { fire(failed, why); });
    sendNoted(
        [this, form, filePath](Http::Replied answered, Http::Failed failed) {
            return m_http.upload(url(pathOf(Endpoint::Upload)), form, "file", filePath,
                                 std::move(answered), std::move(failed));
        },
        {std::move(onReply), std::move(onFailure), hearing == Hearing::Always});
}

void Server::sendNoted(const Send& send, const Ends& ends)
{
    const auto away = std::make_shared<Away>();
    away->entry = m_ledger.enter([away, ends] {
        if (!ends.closedByItsLife)
            return;
        away->closed = true;
        fire(away->close);
        fire(ends.failed, Http::Failure::Lost);
    });
    // It ends for the ledger even when nobody hears its answer any more.
    away->close = send(m_life.guard([this, away, replied = ends.replied](const Form& reply) {
        if (away->closed)
            return;
        fire(replied, reply);
        m_ledger.leave(away->entry);
    }),
                       m_life.guard([this, away, failed = ends.failed](Http::Failure why) {
                           if (away->closed)
                               return;
                           fire(failed, why);
                           m_ledger.leave(away->entry);
                       }));
}

void Server::beginVisit()
{
    m_visit.renew();
    variablesCore = {};
    visitBegun.notify();
}

void Server::download(const QString& url, Http::Downloaded downloaded)
{
    m_http.download(url, guard(std::move(downloaded)));
}

} // namespace tirvo
