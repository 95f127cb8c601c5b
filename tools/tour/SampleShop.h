#pragma once

#include "device/Http.h"
#include "display/Lifetime.h"
#include "standin/shop/Shop.h"

#include <QHash>

namespace tirvo {

/// The stand-in's shop without its sockets. It acts on each request at once, and keeps the answer
/// until it is told to deliver it or to lose it.
class SampleShop : public Http
{
public:
    static constexpr char Base[] = "https://shop.test/";

    SampleShop(const QString& folder, const Settings& settings, standin::Shop::Clock clock)
        : m_shop(folder, settings, std::move(clock))
    {}

    /// Closing a post or an upload loses its answer; what the shop did stays done.
    Close post(const QString& url, const Form& form, Replied replied, Failed failed = {}) override;
    Close upload(const QString& url, const Form& form, const QString& partName,
                 const QString& filePath, Replied replied, Failed failed = {}) override;
    void download(const QString& url, Downloaded downloaded) override;

    /// The answers that wait are counted from the oldest.
    qsizetype waiting() const { return m_answers.size(); }
    void deliver(qsizetype index) { m_answers.takeAt(index).deliver(); }
    void lose(qsizetype index) { m_answers.removeAt(index); }

    /// Asks the shop directly, past the app.
    Form ask(const Form& post) { return m_shop.core(post, Base); }

    /// A core post for which this holds is not acted on, and ends with an error status.
    std::function<bool(const Form& post)> refuses;
    /// Sees every post and upload, whatever its endpoint.
    std::function<void(const QString& url, const Form& post)> onPost;
    /// Sees each core post, and may change its reply.
    std::function<void(const Form& post, Form& reply)> onCorePost;
    /// May change each file on its way to the app.
    std::function<void(QByteArray& bytes)> onDownload;

private:
    struct Answer
    {
        int call;
        Action deliver;
    };

    /// Keeps the answer until it is delivered or lost, and gives what loses it.
    Close keep(Action answer);

    standin::Shop m_shop;
    QList<Answer> m_answers;
    int m_calls = 0;
    Lifetime m_life;
    QHash<QString, QByteArray> m_drawn;
};

} // namespace tirvo
