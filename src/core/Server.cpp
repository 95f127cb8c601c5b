#include "core/Server.h"

#include "core/DeviceFacts.h"
#include "core/Language.h"

namespace tirvo {
namespace {

constexpr char CoreEndpoint[] = "App_Core.php";

/// The core endpoint knows a member by the device id alone, and the others by what the post
/// names.
bool changes(const QString& endpoint, const Form& form)
{
    return endpoint == CoreEndpoint && changesSomething(CoreMode(form["mode"].toInt()));
}

} // namespace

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

void Server::postCore(CoreMode mode, const Form& fields, Http::Replied replied, Http::Failed failed,
                      Hearing hearing)
{
    // The post's own fields lead, in its sender's order, wherever an earlier post first set them.
    // The server knows the member by the device id: a post without it is answered for nobody.
    Form form{{"mode", QString::number(int(mode))}, uid(), lang()};
    form.merge(fields);
    for (const auto& [name, value] : variablesCore.fields()) {
        if (!form.has(name))
            form.set(name, value);
    }
    variablesCore = form;
    post(CoreEndpoint, variablesCore, std::move(replied), std::move(failed), hearing);
}

void Server::post(const QString& endpoint, const Form& form, Http::Replied replied,
                  Http::Failed failed, Hearing hearing)
{
    const Lifetime& heard = hearing == Hearing::Always ? m_life : m_visit;
    auto onReply =
        heard.guard([replied = std::move(replied)](const Form& reply) { fire(replied, reply); });
    auto onFailure =
        heard.guard([failed = std::move(failed)](Http::Failure why) { fire(failed, why); });
    if (!changes(endpoint, form)) {
        m_http.post(url(endpoint), form, std::move(onReply), std::move(onFailure));
        return;
    }
    // It ends for the ledger even when nobody hears its answer any more.
    const auto send = [this, endpoint, form, onReply, onFailure](Ledger::Entry entry) {
        return m_http.post(url(endpoint), form,
                           m_life.guard([this, entry, onReply](const Form& reply) {
                               if (!m_ledger.onItsWay(entry))
                                   return;
                               onReply(reply);
                               m_ledger.leave(entry);
                           }),
                           m_life.guard([this, entry, onFailure](Http::Failure why) {
                               if (!m_ledger.onItsWay(entry))
                                   return;
                               onFailure(why);
                               m_ledger.leave(entry);
                           }));
    };
    sendNoted(send, [onFailure] { onFailure(Http::Failure::Lost); });
}

void Server::upload(const Form& form, const QString& filePath, Http::Replied replied,
                    Http::Failed failed, Hearing hearing)
{
    const Lifetime& heard = hearing == Hearing::Always ? m_life : m_visit;
    auto onReply =
        heard.guard([replied = std::move(replied)](const Form& reply) { fire(replied, reply); });
    auto onFailure =
        heard.guard([failed = std::move(failed)](Http::Failure why) { fire(failed, why); });
    const auto send = [this, form, filePath, onReply, onFailure](Ledger::Entry entry) {
        return m_http.upload(url("App_Upload.php"), form, "file", filePath,
                             m_life.guard([this, entry, onReply](const Form& reply) {
                                 if (!m_ledger.onItsWay(entry))
                                     return;
                                 onReply(reply);
                                 m_ledger.leave(entry);
                             }),
                             m_life.guard([this, entry, onFailure](Http::Failure why) {
                                 if (!m_ledger.onItsWay(entry))
                                     return;
                                 onFailure(why);
                                 m_ledger.leave(entry);
                             }));
    };
    sendNoted(send, [onFailure] { onFailure(Http::Failure::Lost); });
}

void Server::sendNoted(const Send& send, Action expired)
{
    const auto close = std::make_shared<Http::Close>();
    const Ledger::Entry entry = m_ledger.enter([close, expired = std::move(expired)] {
        fire(*close);
        fire(expired);
    });
    *close = send(entry);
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
