#include "device/desktop/NetworkHttp.h"

#include "device/UrlPolicy.h"
#include "display/Lifetime.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUuid>

#include <algorithm>

namespace tirvo {
namespace {

constexpr qint64 LargestReply = 16 << 20;
constexpr qint64 LargestFile = 64 << 20;
constexpr int MostRedirects = 5;
/// Replies may come minutes late; only a connection that stays silent this long is given up.
constexpr int LongestSilence = 15 * 60 * 1000;
/// A post that takes longer than this to leave holds up the next one no more.
constexpr int LongestTurn = 250;
/// A manager opens this many connections to a host, and queues what is asked beyond them.
constexpr int ConnectionsPerLane = 6;
constexpr size_t MostLanes = 16;

/// A body that can be read only once. Qt sends a request again when the server hangs up without a
/// reply, which would place an order twice; a body that won't rewind stops it.
class OneWayBody : public QIODevice
{
public:
    OneWayBody(QByteArray bytes, QObject* parent) : QIODevice(parent), m_bytes(std::move(bytes))
    {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_taken; }

protected:
    qint64 readData(char* data, qint64 room) override
    {
        if (bytesAvailable() == 0)
            return -1;
        const qint64 count = std::min(room, bytesAvailable());
        std::copy_n(m_bytes.constData() + m_taken, count, data);
        m_taken += count;
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_taken = 0;
};

QNetworkRequest requestFor(const QUrl& url, QNetworkRequest::RedirectPolicy redirects)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setMaximumRedirectsAllowed(MostRedirects);
    request.setTransferTimeout(LongestSilence);
    return request;
}

/// Whether the reply failed before any of its request had gone out, so that the server cannot have
/// acted on it.
bool neverLeft(const QNetworkReply& reply, bool sent)
{
    if (sent)
        return false;
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

bool succeeded(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

/// Markup, from whatever stands between the phone and the server, not the server's answer.
bool isPage(const QByteArray& body)
{
    return body.trimmed().startsWith('<');
}

/// Spelled out because QHttpMultiPart's body rewinds, and so can be sent twice.
QByteArray multipart(const QByteArray& boundary, const Form& form, const QString& partName,
                     QFile& file)
{
    const auto quoted = [](const QString& name) {
        return '"' + name.toUtf8().toPercentEncoding(" []") + '"';
    };
    const QByteArray opening = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    QByteArray body;
    for (const auto& [name, value] : form.fields())
        body += opening + quoted(name) + "\r\n\r\n" + value.toUtf8() + "\r\n";
    body += opening + quoted(partName) + "; filename=" + quoted(QFileInfo(file).fileName()) +
            "\r\nContent-Type: application/octet-stream\r\n\r\n";
    body += file.readAll();
    body += "\r\n--" + boundary + "--\r\n";
    return body;
}

} // namespace

/// A post or an upload, which its sender may close.
struct NetworkHttp::Call
{
    bool closed = false;
    QPointer<QNetworkReply> reply;
};

NetworkHttp::~NetworkHttp()
{
    // Replies end as they are destroyed, and nobody may hear of that.
    for (const QNetworkReply* reply : m_owner.findChildren<QNetworkReply*>())
        reply->disconnect(&m_owner);
}

Http::Close NetworkHttp::post(const QString& url, const Form& form, Replied replied, Failed failed)
{
    return send(url, "application/x-www-form-urlencoded", form.encoded(),
                [replied = std::move(replied), failed = std::move(failed)](const auto& body,
                                                                           Failure failure) {
                    if (!body)
                        return fire(failed, failure);
                    if (isPage(*body))
                        return fire(failed, Failure::Lost);
                    // The server answered, though with nothing that can be read.
                    fire(replied, Form::decode(*body).value_or(Form()));
                });
}

Http::Close NetworkHttp::upload(const QString& url, const Form& form, const QString& partName,
                                const QString& filePath, Replied replied, Failed failed)
{
    const Ended ended = [replied = std::move(replied),
                         failed = std::move(failed)](const auto& body, Failure failure) {
        if (!body)
            return fire(failed, failure);
        fire(replied, isPage(*body) ? Form() : Form::decode(*body).value_or(Form()));
    };
    QFile file(filePath);
    if (!mayFetch(QUrl(url)) || !QFileInfo(file).isFile() || file.size() > LargestFile ||
        !file.open(QFile::ReadOnly)) {
        failLater(ended);
        return [] {};
    }
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    return send(url, "multipart/form-data; boundary=" + boundary,
                multipart(boundary, form, partName, file), ended);
}

void NetworkHttp::download(const QString& url, Downloaded downloaded)
{
    if (!mayFetch(QUrl(url)))
        return failLater(
            [downloaded = std::move(downloaded)](auto&, Failure) { downloaded(std::nullopt); });

    Lane& lane = freeLane();
    ++lane.downloads;
    QNetworkReply* reply =
        lane.manager->get(requestFor(QUrl(url), QNetworkRequest::UserVerifiedRedirectPolicy));
    QObject::connect(reply, &QNetworkReply::redirected, &m_owner, [reply](const QUrl& target) {
        if (mayFetch(target))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    collect(reply, LargestFile,
            [&lane, downloaded = std::move(downloaded)](const auto& body, Failure) {
                --lane.downloads;
                downloaded(body);
            });
}

Http::Close NetworkHttp::send(const QString& url, const QByteArray& type, const QByteArray& body,
                              Ended ended)
{
    if (!mayFetch(QUrl(url))) {
        failLater(std::move(ended));
        return [] {};
    }
    QNetworkRequest request = requestFor(QUrl(url), QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, type);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);

    const auto call = std::make_shared<Call>();
    m_outbox.emplace_back(
        [this, request, body, call, ended = std::move(ended)]() -> QNetworkReply* {
            if (call->closed)
                return nullptr;
            // What can't be repeated gets a connection of its own: it never waits behind a stalled
            // request, and is never lost to a kept connection that the server has just closed.
            auto* manager = new QNetworkAccessManager(&m_owner);
            QNetworkReply* reply = manager->post(request, new OneWayBody(body, manager));
            call->reply = reply;
            collect(reply, LargestReply,
                    [manager, call, ended](const auto& replyBody, Failure failure) {
                        manager->deleteLater();
                        if (!call->closed)
                            ended(replyBody, failure);
                    });
            return reply;
        });
    if (m_outbox.size() == 1)
        sendFirst();
    return [call] {
        if (std::exchange(call->closed, true) || !call->reply)
            return;
        call->reply->abort();
    };
}

/// On connections of their own, posts made together would reach the server in any order. So each
/// waits until the one before it has left, though not for that one's reply.
void NetworkHttp::sendFirst()
{
    QNetworkReply* reply = m_outbox.front()();
    if (!reply) {
        // Closed before its turn: it never leaves.
        m_outbox.pop_front();
        if (!m_outbox.empty())
            sendFirst();
        return;
    }
    auto* turn = new QTimer(&m_owner);
    turn->setSingleShot(true);
    turn->start(LongestTurn);
    QObject::connect(reply, &QNetworkReply::finished, turn, [turn] { turn->start(0); });
    QObject::connect(reply, &QNetworkReply::uploadProgress, turn, [turn](qint64 sent, qint64 all) {
        if (sent > 0 && sent == all)
            turn->start(0);
    });
    const auto pass = [this, turn] {
        turn->deleteLater();
        m_outbox.pop_front();
        if (!m_outbox.empty())
            sendFirst();
    };
    QObject::connect(turn, &QTimer::timeout, &m_owner, pass, Qt::SingleShotConnection);
}

void NetworkHttp::collect(QNetworkReply* reply, qint64 mostBytes, Ended ended)
{
    ++m_inFlight;
    const auto body = std::make_shared<QByteArray>();
    // Whether any of the request has gone out, after which the server may have acted on it.
    const auto sent = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::requestSent, &m_owner, [sent] { *sent = true; });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &m_owner, [sent](qint64 bytes, qint64) {
        if (bytes > 0)
            *sent = true;
    });
    const auto takeWhatFits = [reply, mostBytes, body] {
        constexpr qint64 Chunk = 64 << 10;
        while (body->size() <= mostBytes && reply->isOpen() && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(Chunk);
            if (chunk.isEmpty())
                break;
            *body += chunk;
        }
        return body->size() <= mostBytes;
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &m_owner, [reply, takeWhatFits] {
        if (!takeWhatFits())
            reply->abort();
    });
    const auto finish = [this, reply, body, sent, takeWhatFits, ended = std::move(ended)] {
        const bool whole = takeWhatFits() && succeeded(*reply);
        const Failure failure = neverLeft(*reply, *sent) ? Failure::Unsent : Failure::Lost;
        reply->deleteLater();
        --m_inFlight;
        if (whole)
            ended(*body, failure);
        else
            ended(std::nullopt, failure);
    };
    QObject::connect(reply, &QNetworkReply::finished, &m_owner, finish, Qt::SingleShotConnection);
}

void NetworkHttp::failLater(Ended ended)
{
    ++m_inFlight;
    const auto fail = [this, ended = std::move(ended)] {
        --m_inFlight;
        ended(std::nullopt, Failure::Unsent);
    };
    QMetaObject::invokeMethod(&m_owner, fail, Qt::QueuedConnection);
}

NetworkHttp::Lane& NetworkHttp::freeLane()
{
    const auto quietest = std::ranges::min_element(m_lanes, {}, &Lane::downloads);
    if (quietest != m_lanes.end() &&
        (quietest->downloads < ConnectionsPerLane || m_lanes.size() == MostLanes))
        return *quietest;
    return m_lanes.emplace_back(Lane{new QNetworkAccessManager(&m_owner)});
}

} // namespace tirvo
