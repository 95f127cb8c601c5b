/*
 * Records what the app asks for and looks up how the test wants it answered. Posts and uploads
 * meet in `take`, which finds the standing answer by topic; without one, the request waits until
 * `reply` or `fail` pulls it out. Downloads go by path through a table of their own. Whatever is
 * answered leaves through `send`, as a queued event, so no callback runs inside the call that made
 * the request.
 */
#include "support/FakeServer.h"

#include "device/UrlPolicy.h"
#include "display/Lifetime.h"
#include "drive/ScriptError.h"

#include <QFile>

namespace tirvo {
namespace {

constexpr char CoreEndpoint[] = "App_Core.php";

QString pathOf(const QString& url)
{
    const QString base = FakeServer::Base;
    return url.startsWith(base) ? url.mid(base.size()) : url;
}

// A core post is known by its mode alone, so a standing answer for "App_Core.php" itself would
// match none of them.
QString topicOf(const FakeServer::Post& post)
{
    return post.endpoint == CoreEndpoint ? post.form["mode"] : post.endpoint;
}

} // namespace

void FakeServer::answer(const Topic& topic, const Form& reply)
{
    answerWith(topic, [reply](const Form&) { return reply; });
}

void FakeServer::answerWith(const Topic& topic, Answerer answerer)
{
    m_answers[topic.name] = std::move(answerer);
}

void FakeServer::refuse(const Topic& topic)
{
    // An entry that holds nothing is a refusal, while a missing entry makes posts wait, which is
    // why `hold` erases instead.
    m_answers[topic.name] = std::nullopt;
}

void FakeServer::hold(const Topic& topic)
{
    m_answers.erase(topic.name);
}

void FakeServer::reply(const Topic& topic, const Form& reply, int index)
{
    send([ended = takeWaiting(topic, index), reply] { ended(reply, Failure::Lost); });
}

void FakeServer::fail(const Topic& topic, int index, Failure failure)
{
    send([ended = takeWaiting(topic, index), failure] { ended(std::nullopt, failure); });
}

FakeServer::Ended FakeServer::takeWaiting(const Topic& topic, int index)
{
    QList<Waiting>& waiting = m_waitingPosts[topic.name];
    // Taking one out moves the later ones up: after `reply(3, form, 0)`, the post that had index 1
    // has index 0.
    if (index >= waiting.size())
        throw ScriptError("no such post of " + topic.name + " is waiting");
    return waiting.takeAt(index).ended;
}

void FakeServer::serve(const QString& path, const QByteArray& bytes)
{
    m_files[path] = bytes;
}

void FakeServer::holdFile(const QString& path)
{
    // As with posts, an entry that holds nothing makes downloads wait, and a path with no entry
    // fails. A later `serve` doesn't end those already waiting; `deliver` does.
    m_files[path] = std::nullopt;
}

void FakeServer::deliver(const QString& path, const std::optional<QByteArray>& bytes)
{
    QList<Downloaded>& waiting = m_waitingDownloads[path];
    if (waiting.isEmpty())
        throw ScriptError("no download of " + path + " is waiting");
    send([downloaded = waiting.takeFirst(), bytes] { downloaded(bytes); });
}

QList<Form> FakeServer::posted(const Topic& topic) const
{
    QList<Form> forms;
    for (const Post& post : posts) {
        // The second test lets the core endpoint stand for its posts of every mode, which `modes`
        // relies on. Uploads are kept apart and are not found here.
        if (topicOf(post) == topic.name || post.endpoint == topic.name)
            forms += post.form;
    }
    return forms;
}

Form FakeServer::lastPosted(const Topic& topic) const
{
    const QList<Form> forms = posted(topic);
    if (forms.isEmpty())
        throw ScriptError("nothing was posted to " + topic.name);
    return forms.last();
}

QList<int> FakeServer::modes() const
{
    QList<int> modes;
    for (const Form& form : posted(CoreEndpoint))
        modes += form["mode"].toInt();
    return modes;
}

void FakeServer::forgetRequests()
{
    posts.clear();
    uploads.clear();
    downloads.clear();
}

void FakeServer::hangUp()
{
    // Answers already handed to `send` still arrive; the callbacks dropped here are never called.
    m_waitingPosts.clear();
    m_waitingDownloads.clear();
}

Http::Close FakeServer::post(const QString& url, const Form& form, Replied replied, Failed failed)
{
    const Post post{pathOf(url), form};
    // Recorded before it is answered, so an answerer already finds the post in `posts`.
    posts += post;
    return take(post, [replied, failed](const std::optional<Form>& reply, Failure failure) {
        if (reply)
            fire(replied, *reply);
        else
            fire(failed, failure);
    });
}

Http::Close FakeServer::upload(const QString& url, const Form& form, const QString& partName,
                               const QString& filePath, Replied replied, Failed failed)
{
    QFile file(filePath);
    // A file that cannot be read ends the upload as unsent, and nothing is recorded.
    if (!file.open(QFile::ReadOnly)) {
        send([failed] { fire(failed, Failure::Unsent); });
        return [] {};
    }
    const Post post{pathOf(url), form};
    uploads += Upload{post, partName, file.readAll()};
    return take(post, [replied, failed](const std::optional<Form>& reply, Failure failure) {
        if (reply)
            fire(replied, *reply);
        else
            fire(failed, failure);
    });
}

void FakeServer::download(const QString& url, Downloaded downloaded)
{
    const QString path = pathOf(url);
    auto file = m_files.end();
    // A URL that the policy turns down isn't recorded and ends with nothing, even if a file is
    // served under it.
    if (mayFetch(QUrl(url))) {
        downloads += path;
        // The exact path wins over the one without its query: "a.png?v=2" is looked up as such
        // first, then as "a.png". A held download waits under the name that matched, so `deliver`
        // needs the name given to `holdFile`.
        file = m_files.find(m_files.contains(path) ? path : path.section(u'?', 0, 0));
    }

    if (file == m_files.end())
        send([downloaded] { downloaded(std::nullopt); });
    else if (file->second)
        send([downloaded, bytes = file->second] { downloaded(bytes); });
    else
        m_waitingDownloads[file->first] += downloaded;
}

Http::Close FakeServer::take(const Post& post, Ended ended)
{
    const QString topic = topicOf(post);
    const auto answer = m_answers.find(topic);
    if (answer == m_answers.end()) {
        // The number tells this post from others of its topic when it is closed, since its place
        // in the list shifts as others leave.
        const int call = ++m_calls;
        m_waitingPosts[topic] += Waiting{call, ended};
        // The server may be gone by the time the app closes what waits.
        return Close(m_life.guard([this, topic, call] {
            m_waitingPosts[topic].removeIf([call](const Waiting& w) { return w.call == call; });
        }));
    }
    // An answer on its way can no longer be held back.
    const auto closed = std::make_shared<bool>(false);
    // The flag is shared with the returned `Close`, so closing the post before the event runs
    // keeps the answer from the app.
    const auto arrive = [ended, closed](const std::optional<Form>& reply, Failure failure) {
        if (!*closed)
            ended(reply, failure);
    };
    // The answerer runs now, while the app is still posting; only its result travels. Changing the
    // standing answer afterwards doesn't alter this reply.
    if (const auto& answerer = answer->second)
        send([arrive, reply = (*answerer)(post.form)] { arrive(reply, Failure::Lost); });
    else
        send([arrive] { arrive(std::nullopt, Failure::Lost); });
    return [closed] { *closed = true; };
}

void FakeServer::send(std::function<void()> answer)
{
    ++m_onTheirWay;
    const auto arrive = [this, answer] {
        // Counted down before the answer runs, so a request that the answer itself sets off is
        // counted afresh and `busy` stays true for it.
        --m_onTheirWay;
        answer();
    };
    // The event belongs to `m_wire`, a member, so events still queued when the server is destroyed
    // are dropped with it.
    QMetaObject::invokeMethod(&m_wire, arrive, Qt::QueuedConnection);
}

} // namespace tirvo
