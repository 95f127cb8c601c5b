#pragma once

#include "device/Http.h"

#include <QObject>

#include <list>

class QNetworkAccessManager;
class QNetworkReply;

namespace tirvo {

/// Web requests through Qt Network, of which nothing is set up before the first request.
class NetworkHttp : public Http
{
public:
    NetworkHttp() = default;
    ~NetworkHttp() override;

    Close post(const QString& url, const Form& form, Replied replied, Failed failed = {}) override;
    Close upload(const QString& url, const Form& form, const QString& partName,
                 const QString& filePath, Replied replied, Failed failed = {}) override;
    void download(const QString& url, Downloaded downloaded) override;

    /// Whether any request has yet to end.
    bool busy() const { return m_inFlight > 0 || !m_outbox.empty(); }

private:
    /// Connections that downloads share.
    struct Lane
    {
        QNetworkAccessManager* manager;
        int downloads = 0;
    };

    /// How a request ended: with its body, or with nothing and why.
    using Ended = std::function<void(const std::optional<QByteArray>& body, Failure failure)>;
    struct Call;

    Close send(const QString& url, const QByteArray& type, const QByteArray& body, Ended ended);
    void sendFirst();
    void collect(QNetworkReply* reply, qint64 mostBytes, Ended ended);
    /// Ends a request that cannot be made, as answers end: later.
    void failLater(Ended ended);
    Lane& freeLane();

    int m_inFlight = 0;
    /// What starts each post, in order. The first is on its way out; the others wait for that.
    std::list<std::function<QNetworkReply*()>> m_outbox;
    std::list<Lane> m_lanes;
    QObject m_owner; ///< of the managers, and of every connection to their replies
};

} // namespace tirvo
