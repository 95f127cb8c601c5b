#include "tour/SampleShop.h"

#include "standin/Downloads.h"

#include <QFile>

namespace tirvo {

void SampleShop::post(const QString& url, const Form& form, Replied replied, Failed failed)
{
    fire(onPost, url, form);
    Form reply;
    if (url.endsWith("App_Core.php") && refuses && refuses(form)) {
        m_answers += [failed] { fire(failed); };
        return;
    }
    if (url.endsWith("App_Core.php")) {
        reply = ask(form);
        fire(onCorePost, form, reply);
    } else if (url.endsWith("APP_Reg.php")) {
        reply = m_shop.registration(form);
    }
    m_answers += [replied, reply] { fire(replied, reply); };
}

void SampleShop::upload(const QString& url, const Form& form, const QString&,
                        const QString& filePath, Uploaded uploaded)
{
    QFile file(filePath);
    const bool opened = file.open(QFile::ReadOnly);
    if (opened) {
        fire(onPost, url, form);
        m_shop.upload(form, file.readAll());
    }
    m_answers += [uploaded, opened] { fire(uploaded, opened); };
}

void SampleShop::download(const QString& url, Downloaded downloaded)
{
    // Drawing is slow, and only the members' own pictures ever change.
    if (!m_drawn.contains(url) || url.contains("AppProfile/"))
        m_drawn[url] = url.startsWith(Base) ? standin::download(m_shop, url).bytes : QByteArray();

    QByteArray bytes = m_drawn[url];
    fire(onDownload, bytes);
    m_answers +=
        [downloaded, bytes] { downloaded(bytes.isEmpty() ? std::nullopt : std::optional(bytes)); };
}

} // namespace tirvo
