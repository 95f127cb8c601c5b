/*
 * Runs the real network service against a plain TCP listener in the same thread. Each request that
 * arrives whole is stored and handed to a replaceable function, which answers, stalls or cuts the
 * connection as the test wants. Replies and failures are gathered in lists, and nothing moves
 * until a test runs the event loop by waiting. The tests pin down when a handler runs, how often a
 * request goes out, and whether a failed post could have reached the server.
 */
#include "device/desktop/NetworkHttp.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace tirvo {
namespace {

// Extra headers go in as they are, so each must end with its own line break. The length is counted
// from the body, which lets a caller chop the result to get a reply that breaks off.
QByteArray response(const QByteArray& status, const QByteArray& body = {},
                    const QByteArray& headers = {})
{
    return "HTTP/1.1 " + status + "\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// The real service against a bare socket, which misbehaves as each test tells it to.
class Wire : public testing::Test
{
protected:
    // The socket belongs to the listener that accepted it, not to the request.
    struct Request
    {
        QByteArray head, body;
        QTcpSocket* socket;
    };

    Wire()
    {
        m_listener.listen(QHostAddress::LocalHost);
        QObject::connect(&m_listener, &QTcpServer::newConnection, [this] {
            // One signal may stand for several connections, so the queue is emptied each time.
            while (QTcpSocket* socket = m_listener.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { read(socket); });
        });
    }

    QString url(const QString& path = "core") const
    {
        return QString("http://127.0.0.1:%1/%2").arg(m_listener.serverPort()).arg(path);
    }

    void answerAll(const QByteArray& bytes)
    {
        // The bytes are copied into the function because it runs later, when the caller's
        // temporary is gone.
        serve = [bytes](const Request& request) { request.socket->write(bytes); };
    }

    Http::Close post(const QString& address = {})
    {
        return http->post(
            address.isEmpty() ? url() : address, {{"mode", "6500"}},
            [this](const Form& f) { replies += f; },
            [this](Http::Failure why) {
                ++failed;
                failedHow += why;
            });
    }

    // An empty result means a failed download. The handler must not run before the call returns
    // and must then run exactly once. It writes to a local list, so the wait has to come before
    // the return.
    std::optional<QByteArray> download(const QString& address)
    {
        QList<std::optional<QByteArray>> results;
        http->download(address, [&](const auto& bytes) { results += bytes; });
        EXPECT_TRUE(results.isEmpty());
        finish();
        EXPECT_EQ(results.size(), 1);
        return results.value(0);
    }

    void waitFor(const std::function<bool()>& condition)
    {
        // The loop sleeps until some event comes, so the timer has two tasks: it sets the limit of
        // a minute, and its own event wakes the loop when nothing else would.
        QTimer hang;
        hang.setSingleShot(true);
        hang.start(60'000);
        while (!condition() && hang.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ASSERT_TRUE(condition());
    }

    void finish()
    {
        waitFor([this] { return !http->busy(); });
    }

    // By default a request is stored but gets no answer, which is how the tests make one stall.
    std::function<void(const Request&)> serve = [](const Request&) {};
    QList<Request> requests;
    QList<Form> replies;
    int failed = 0; ///< posts that ended with their failure handler
    QList<Http::Failure> failedHow;
    // Optional, so that a test can destroy the service early. It stands after the lists its
    // handlers write to and so is destroyed before them.
    std::optional<NetworkHttp> http{std::in_place};

private:
    void read(QTcpSocket* socket)
    {
        // A request may come in pieces. Peeking leaves them in the socket, so each signal looks at
        // everything so far. With the blank line at 100 and a body of 9 bytes, nothing is taken
        // before 113 bytes are there. A request without a length counts as having no body.
        const QByteArray bytes = socket->peek(socket->bytesAvailable());
        const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
        const QRegularExpression header("(?i)content-length: (\\d+)");
        const int length = header.match(bytes.left(headEnd)).captured(1).toInt();
        if (headEnd < 0 || bytes.size() < headEnd + 4 + length)
            return;
        // Values in braces are evaluated from left to right, so the head is read before the body.
        requests += Request{socket->read(headEnd + 4), socket->read(length), socket};
        serve(requests.last());
    }

    QTcpServer m_listener;
};

TEST_F(Wire, APostCarriesItsFormPastAnyProxyAndBringsBackVariables)
{
    // The posts can arrive only if the service goes round this proxy. The setting is shared by the
    // whole process, so the guard takes it back even when an assertion leaves the test early.
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 1});
    const auto direct = qScopeGuard([] { QNetworkProxy::setApplicationProxy({}); });
    answerAll(response("200 OK", "a=1+1"));
    post();
    // A post without handlers must still go out. It is the second of the three requests and adds
    // no reply.
    http->post(url(), {}, {});
    finish();
    answerAll(response("204 No Content"));
    post();
    finish();

    ASSERT_EQ(requests.size(), 3);
    EXPECT_TRUE(requests[2].head.startsWith("POST /core "));
    EXPECT_TRUE(requests[2].head.contains("application/x-www-form-urlencoded"));
    EXPECT_EQ(requests[2].body, "mode=6500");
    EXPECT_EQ(replies, (QList<Form>{{{"a", "1 1"}}, {}}));
    EXPECT_EQ(failed, 0);
}

/// An answer of the server that is not variables still arrived: it carries none.
TEST_F(Wire, AnAnswerThatIsNeitherVariablesNorAPageCarriesNothing)
{
    // In the last body one part has no equals sign, which makes the whole unreadable as variables:
    // not even a is passed on.
    for (const QByteArray body : {"OK", "  ok\r\n", "a=1&b"}) {
        answerAll(response("200 OK", body));
        post();
        finish();
        EXPECT_EQ(replies, QList<Form>{{}}) << body.data();
        EXPECT_EQ(failed, 0) << body.data();
        replies.clear();
    }
}

TEST_F(Wire, PostsMadeTogetherArriveInOrderWithoutWaitingForReplies)
{
    QByteArrayList sent;
    for (int i = 0; i < 20; ++i) {
        http->post(url(), {{"n", QString::number(i)}}, {});
        sent += "n=" + QByteArray::number(i);
    }
    // Nothing is answered here, so twenty arrivals prove that no post waits for the reply to the
    // one before.
    waitFor([&] { return requests.size() == sent.size(); });

    QByteArrayList arrived;
    for (const Request& request : std::as_const(requests))
        arrived += request.body;
    EXPECT_EQ(arrived, sent);
}

TEST_F(Wire, APostThatFailsWentOutOnceAndRunsOnlyItsFailureHandler)
{
    // In turn: no reply at all, a status line cut short, a body 2 bytes shorter than its stated 7,
    // a page, a body of 17 MiB, and three statuses that are not a success. The 401 and the 307
    // would tempt a client to send the form a second time.
    const QByteArray failures[] = {"",
                                   "HTTP/1.1 200",
                                   response("200 OK", "a=1&b=2").chopped(2),
                                   response("200 OK", "<html><body>Oops</body></html>"),
                                   response("200 OK", "a=" + QByteArray(17 << 20, 'x')),
                                   response("500 Oops", "a=1"),
                                   response("401 No", "a=1", "WWW-Authenticate: Basic\r\n"),
                                   response("307 Moved", "a=1", "Location: /other\r\n")};
    for (const QByteArray& failure : failures) {
        // A good exchange first leaves a connection open to be used again.
        answerAll(response("200 OK"));
        post();
        finish();
        requests.clear();
        replies.clear();
        EXPECT_EQ(failed, 0);

        serve = [&](const Request& request) {
            request.socket->write(failure);
            request.socket->disconnectFromHost();
        };
        post();
        finish();

        // HTTP clients may resend by themselves when a kept connection closes under them. A second
        // request here would let the server act twice on one post.
        EXPECT_EQ(requests.size(), 1) << failure.left(60).data();
        EXPECT_TRUE(replies.isEmpty()) << failure.left(60).data();
        // Taking the values out resets them, which the check after the next good exchange relies
        // on.
        EXPECT_EQ(std::exchange(failed, 0), 1) << failure.left(60).data();
        EXPECT_EQ(std::exchange(failedHow, {}), QList{Http::Failure::Lost})
            << "it reached the server: " << failure.left(60).data();
    }
}

/// Where nothing of a post went out, the server cannot have acted on it.
TEST_F(Wire, APostThatNeverLeftSaysSo)
{
    // Listening and closing again yields a port where connections are refused. The second address
    // uses a top-level name reserved never to resolve.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QString refused = QString("http://127.0.0.1:%1/core").arg(closed.serverPort());
    closed.close();
    post(refused);
    post("https://shop.invalid/core");
    finish();
    EXPECT_EQ(failedHow, (QList{Http::Failure::Unsent, Http::Failure::Unsent}));
}

TEST_F(Wire, AClosedPostEndsWithoutAWordAndOneNotYetOutNeverLeaves)
{
    // This one has reached the server and waits, so closing it must end it without calling either
    // handler.
    const Http::Close stalled = post();
    waitFor([&] { return requests.size() == 1; });
    stalled();
    post();
    // Closed before the event loop has run, so it never goes out. Only the stalled post and the
    // one between them reach the server.
    post()();
    answerAll(response("200 OK", "a=1"));
    finish();
    // Closing again after the end must do nothing.
    stalled();

    EXPECT_EQ(requests.size(), 2) << "the one closed before its turn";
    EXPECT_EQ(replies, (QList<Form>{{{"a", "1"}}}));
    EXPECT_EQ(failed, 0);
}

TEST_F(Wire, StalledRequestsBlockNoOthersAndMayStillBeAnswered)
{
    constexpr int Stalled = 10;
    // Twenty requests hang at once. Qt by default opens six connections to a host, so with that
    // limit in force the wait below would run out.
    for (int i = 0; i < Stalled; ++i) {
        post();
        http->download(url("picture"), [](const auto&) {});
    }
    waitFor([&] { return requests.size() == 2 * Stalled; });

    for (const Request& request : requests)
        request.socket->write(response("200 OK", "a=1"));
    finish();

    EXPECT_EQ(replies.size(), Stalled);
    // The count is unchanged after the late answers, so nothing was sent twice.
    EXPECT_EQ(requests.size(), 2 * Stalled);
}

TEST_F(Wire, NothingAnswersOnceTheServiceIsGone)
{
    post();
    http->download(url(), [](const auto&) { FAIL(); });
    waitFor([&] { return requests.size() == 2; });
    // A refused download reports its end only from the event loop. Destroying the service first
    // must silence that report as well as those of the two stalled requests.
    http->download("file:///refused", [](const auto&) { FAIL(); });

    http.reset();
    // Gives calls that are still queued their chance to run, which would then fail the test.
    QCoreApplication::processEvents();

    EXPECT_TRUE(replies.isEmpty());
}

TEST_F(Wire, AnUploadIsOneMultipartPost)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The length is given because the literal holds a zero byte. Together with the line breaks it
    // shows whether 400,000 binary bytes pass unchanged.
    const QByteArray photo = QByteArray("\xFF\0\r\n", 4).repeated(100'000);
    file.write(photo);
    file.flush();
    QStringList ended;
    // Once for each upload, and never before the call has returned.
    const auto upload = [&](const QString& path) {
        const qsizetype before = ended.size();
        http->upload(
            url(), {{"mode", "1"}}, "Filedata", path, [&](const Form&) { ended += "answered"; },
            [&](Http::Failure why) { ended += why == Http::Failure::Unsent ? "unsent" : "lost"; });
        EXPECT_EQ(ended.size(), before);
        finish();
        EXPECT_EQ(ended.size(), before + 1);
    };

    serve = [](const Request& request) { request.socket->disconnectFromHost(); };
    upload(file.fileName());
    answerAll(response("500 Internal Server Error"));
    upload(file.fileName());
    upload(file.fileName() + "-gone");
    answerAll(response("200 OK", "<p>Thanks</p>"));
    upload(file.fileName());

    // A file that cannot be read never leaves; any 2xx reply answers, a page too.
    EXPECT_EQ(ended, (QStringList{"lost", "lost", "unsent", "answered"}));
    // Four uploads make three requests, as the missing file sent none. The last one is the upload
    // that was answered.
    ASSERT_EQ(requests.size(), 3);
    const auto& [head, body, socket] = requests[2];
    // In the body each boundary is preceded by two dashes, and the last is followed by two more.
    const QByteArray mark =
        "--" + QRegularExpression("boundary=(\\w+)").match(head).captured(1).toUtf8();
    EXPECT_TRUE(
        body.startsWith(mark + "\r\nContent-Disposition: form-data; name=\"mode\"\r\n\r\n1\r\n"));
    EXPECT_TRUE(body.contains("name=\"Filedata\"; filename=\""));
    EXPECT_TRUE(body.endsWith("\r\n\r\n" + photo + "\r\n" + mark + "--\r\n"));
}

TEST_F(Wire, ARequestGoesOnlyWhereItMayAndAlwaysEnds)
{
    // This address reaches the same socket, but the policy doesn't count it as this machine.
    const QString forbidden = url("picture").replace("127.0.0.1", "0.0.0.0");
    // One redirect stays on this machine and is followed. The others lead to a forbidden host, to
    // a local file, and round in a circle that the service has to break by itself.
    const std::map<QByteArray, QString> redirects{{"/near", "/picture"},
                                                  {"/far", forbidden},
                                                  {"/file", "file:///etc/passwd"},
                                                  {"/loop", "/loop"}};
    serve = [&](const Request& request) {
        // The path is the second word of the request line.
        const QByteArray path = request.head.split(' ')[1];
        if (redirects.contains(path))
            request.socket->write(response("302 Found", "moved",
                                           "Location: " + redirects.at(path).toUtf8() + "\r\n"));
        else
            request.socket->write(response(path == "/picture" ? "200 OK" : "404 No", "bytes"));
    };

    EXPECT_EQ(download(url("near")), "bytes");
    // A download gives nothing for an error status either, although that reply has a body.
    for (const QString& address : QStringList{url("far"), url("file"), url("loop"), url("missing"),
                                              forbidden, "file:///etc/passwd"})
        EXPECT_EQ(download(address), std::nullopt) << qPrintable(address);

    requests.clear();
    post(forbidden);
    finish();
    // A forbidden address counts as unsent, and the empty list of requests bears that out.
    EXPECT_EQ(failedHow, QList{Http::Failure::Unsent});
    EXPECT_TRUE(requests.isEmpty());
}

} // namespace
} // namespace tirvo
