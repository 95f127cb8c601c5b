#include "core/Server.h"

#include "core/DeviceFacts.h"
#include "core/Language.h"

#include <set>

namespace tirvo {
namespace {

constexpr char CoreEndpoint[] = "App_Core.php";

/// The core endpoint knows a member by the device id alone, and the others by what the post
/// names. So what goes elsewhere, what only asks, and the log-out, which a log-in waits for on its
/// own, do no harm when they reach the server after the next member is in.
bool harmlessForTheNext(const QString& endpoint, const Form& form)
{
    if (endpoint != CoreEndpoint)
        return true;
    using enum CoreMode;
    static const std::set<int> asking{int(Configuration), int(Card),    int(Orders), int(Staff),
                                      int(Coupons),       int(Badges),  int(Feed),   int(Profile),
                                      int(Stores),        int(Receipt), int(Code),   int(Logout),
                                      int(PickupBranches)};
    return asking.contains(form["mode"].toInt());
}

} // namespace

Server::Server(Http& http, QString SERVERPATH, const DeviceFacts& device, const Language& language)
    : m_http(http), SERVERPATH(std::move(SERVERPATH)), m_device(device), m_language(language)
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
    auto onFailure = heard.guard([failed = std::move(failed)] { fire(failed); });
    // It has ended for the visit that sent it even when nobody hears its answer.
    const Action ended = harmlessForTheNext(endpoint, form) ? Action([] {}) : depart();
    m_http.post(
        url(endpoint), form,
        [ended, onReply = std::move(onReply)](const Form& reply) {
            onReply(reply);
            ended();
        },
        [ended, onFailure = std::move(onFailure)] {
            onFailure();
            ended();
        });
}

void Server::upload(const Form& form, const QString& filePath, Http::Uploaded uploaded)
{
    const Action ended = depart();
    m_http.upload(url("App_Upload.php"), form, "file", filePath,
                  [ended, uploaded = guard(std::move(uploaded))](bool delivered) {
                      uploaded(delivered);
                      ended();
                  });
}

void Server::beginVisit()
{
    m_visit.renew();
    ++m_visitNumber;
    variablesCore = {};
    visitBegun.notify();
}

bool Server::earlierOnesEnded() const
{
    return m_onTheirWay.empty() || m_onTheirWay.begin()->first == m_visitNumber;
}

void Server::afterEarlierOnes(Action ended)
{
    if (earlierOnesEnded())
        return fire(ended);
    m_afterEarlierOnes.push_back(std::move(ended));
}

Action Server::depart()
{
    const quint64 visit = m_visitNumber;
    ++m_onTheirWay[visit];
    return m_life.guard([this, visit] { arrived(visit); });
}

void Server::arrived(quint64 visit)
{
    const auto found = m_onTheirWay.find(visit);
    if (found == m_onTheirWay.end() || --found->second > 0)
        return;
    m_onTheirWay.erase(found);
    if (!earlierOnesEnded())
        return;
    for (const Action& ended : std::exchange(m_afterEarlierOnes, {}))
        fire(ended);
}

void Server::download(const QString& url, Http::Downloaded downloaded)
{
    m_http.download(url, guard(std::move(downloaded)));
}

} // namespace tirvo
