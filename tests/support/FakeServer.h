#pragma once

#include "device/Http.h"
#include "display/Lifetime.h"

#include <QObject>

#include <map>

namespace tirvo {

/// A server in the test's own process. It records every request and answers only what the test
/// scripted, when the app next takes its events. A post or an upload without a standing answer
/// waits, for ever or for `reply`; a download without one fails.
class FakeServer : public Http
{
public:
    static constexpr char Base[] = "https://shop.test/";

    /// Which posts are meant: those of a core mode (3), or those to an endpoint ("APP_Reg.php").
    struct Topic
    {
        Topic(int mode) : name(QString::number(mode)) {}
        Topic(const char* endpoint) : name(endpoint) {}

        QString name;
    };

    struct Post
    {
        QString endpoint;
        Form form;
    };

    struct Upload : Post
    {
        QString partName;
        QByteArray file;
    };

    using Answerer = std::function<Form(const Form& request)>;

    // Standing answers. Any answer to an upload's endpoint completes it.
    void answer(const Topic& topic, const Form& reply);
    void answerWith(const Topic& topic, Answerer answerer);
    /// Ends later posts with an error status, until another standing answer is given.
    void refuse(const Topic& topic);
    /// Takes the standing answer away, so that later posts wait.
    void hold(const Topic& topic);
    /// Answers a waiting post; `index` counts them from the oldest.
    void reply(const Topic& topic, const Form& reply, int index = 0);
    /// Ends a waiting post with an error status, or as one that never went out.
    void fail(const Topic& topic, int index = 0, Failure failure = Failure::Lost);

    // Files, by their path under the base URL or else their whole URL. One without a query stands
    // for any query.
    void serve(const QString& path, const QByteArray& bytes);
    /// Makes later downloads of it wait.
    void holdFile(const QString& path);
    /// Ends the oldest waiting download of it; nothing fails it.
    void deliver(const QString& path, const std::optional<QByteArray>& bytes);

    /// The forms posted, oldest first.
    QList<Form> posted(const Topic& topic) const;
    /// Throws when there is none.
    Form lastPosted(const Topic& topic) const;
    /// The modes of the core posts, oldest first.
    QList<int> modes() const;
    void forgetRequests();

    QList<Post> posts;
    QList<Upload> uploads;
    QStringList downloads; ///< as paths

    /// Whether answers are on their way.
    bool busy() const { return m_onTheirWay > 0; }
    /// Forgets the requests that wait.
    void hangUp();

    /// Closing one that waits takes it away from the waiting.
    Close post(const QString& url, const Form& form, Replied replied, Failed failed = {}) override;
    Close upload(const QString& url, const Form& form, const QString& partName,
                 const QString& filePath, Replied replied, Failed failed = {}) override;
    void download(const QString& url, Downloaded downloaded) override;

private:
    /// How a post ends: with a reply, or with nothing for a failure.
    using Ended = std::function<void(const std::optional<Form>&, Failure)>;
    struct Waiting
    {
        int call;
        Ended ended;
    };

    Close take(const Post& post, Ended ended);
    Ended takeWaiting(const Topic& topic, int index);
    void send(std::function<void()> answer);

    /// Nothing for a standing refusal.
    std::map<QString, std::optional<Answerer>> m_answers;
    std::map<QString, QList<Waiting>> m_waitingPosts;
    int m_calls = 0;
    std::map<QString, std::optional<QByteArray>> m_files; ///< nothing for one that is held
    std::map<QString, QList<Downloaded>> m_waitingDownloads;
    int m_onTheirWay = 0;
    QObject m_wire;
    Lifetime m_life;
};

} // namespace tirvo
