#include "tour/SampleShop.h"

#include "standin/Downloads.h"

#include <QFile>

namespace tirvo {

Http::Close SampleShop::post(const QString& url, const Form& form, Replied replied, Failed failed)
{
    fire(onPost, url, form);
    Form reply;
    if (url.endsWith("App_Core.php") && refuses && refuses(form))
        return keep([failed] { fire(failed, Failure::Lost); });
    if (url.endsWith("App_Core.php")) {
        reply = ask(form);
        fire(onCorePost, form, reply);
    } else if (url.endsWith("APP_Reg.php")) {
        reply = m_shop.registration(form);
    }
    return keep([replied, reply] { fire(replied, reply); });
}

Http::Close SampleShop::upload(const QString& url, const Form& form, const QString&,
                               const QString& filePath, Replied replied, Failed failed)
{
    QFile file(filePath);
    if (!file.open(QFile::ReadOnly))
        return keep([failed] { fire(failed, Failure::Unsent); });
    fire(onPost, url, form);
    const Form reply = m_shop.upload(form, file.readAll());
    return keep([replied, reply] { fire(replied, reply); });
}

void SampleShop::download(const QString& url, Downloaded downloaded)
{
    // Drawing is slow, and only the members' own pictures ever change.
    if (!m_drawn.contains(url) || url.contains("AppProfile/"))
        m_drawn[url] = url.startsWith(Base) ? standin::download(m_shop, url).bytes : QByteArray();

    QByteArray bytes = m_drawn[url];
    fire(onDownload, bytes);
    keep(
        [downloaded, bytes] { downloaded(bytes.isEmpty() ? std::nullopt : std::optional(bytes)); });
}

Http::Close SampleShop::keep(Action answer)
{
    const int call = ++m_calls;
    m_answers += Answer{call, std::move(answer)};
    return Close(m_life.guard(
        [this, call] { m_answers.removeIf([call](const Answer& a) { return a.call == call; }); }));
}

} // namespace tirvo
