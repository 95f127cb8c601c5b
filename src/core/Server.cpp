#include "core/Server.h"

#include "core/DeviceFacts.h"
#include "core/Language.h"

namespace tirvo {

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
    post("App_Core.php", variablesCore, std::move(replied), std::move(failed), hearing);
}

void Server::forgetAll()
{
    variablesCore = {};
}

void Server::post(const QString& endpoint, const Form& form, Http::Replied replied,
                  Http::Failed failed, Hearing hearing)
{
    const Lifetime& heard = hearing == Hearing::Always ? m_life : m_visit;
    auto onReply =
        heard.guard([replied = std::move(replied)](const Form& reply) { fire(replied, reply); });
    auto onFailure = heard.guard([failed = std::move(failed)] { fire(failed); });
    m_http.post(url(endpoint), form, std::move(onReply), std::move(onFailure));
}

void Server::upload(const Form& form, const QString& filePath, Http::Uploaded uploaded)
{
    m_http.upload(url("App_Upload.php"), form, "file", filePath, guard(std::move(uploaded)));
}

void Server::download(const QString& url, Http::Downloaded downloaded)
{
    m_http.download(url, guard(std::move(downloaded)));
}

} // namespace tirvo
