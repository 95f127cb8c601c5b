/*
 * Runs the real network service against a TLS listener with a fresh self-signed certificate. The
 * same three requests are tried with the certificate unknown, then known but under another host
 * name, then known under its own. Trust is granted through the process-wide default configuration,
 * so it has to be set before a service is built and put back after the test. All bytes the server
 * decrypts are gathered, to show that a refused connection carried nothing.
 */
#include "device/desktop/NetworkHttp.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace tirvo {
namespace {

/// The real service against a TLS socket, whose certificate is made out to 127.0.0.1 by itself.
class SelfSigned : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString keyFile = m_folder.filePath("key.pem");
        const QString certificateFile = m_folder.filePath("certificate.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                                  "/CN=Test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                  keyFile, "-out", certificateFile});
        ASSERT_TRUE(openssl.waitForFinished(Patience) && openssl.exitCode() == 0);
        QFile key(keyFile);
        ASSERT_TRUE(key.open(QFile::ReadOnly));
        m_certificate = QSslCertificate::fromPath(certificateFile).value(0);

        // This configuration serves the listener alone and leaves the default one untouched. The
        // listener asks its clients for no certificate, so the checking is done on the client's
        // side only.
        QSslConfiguration own = m_usual;
        own.setPeerVerifyMode(QSslSocket::VerifyNone);
        own.setLocalCertificate(m_certificate);
        own.setPrivateKey(QSslKey(&key, QSsl::Rsa));
        m_listener.setSslConfiguration(own);
        ASSERT_TRUE(m_listener.listen(QHostAddress::LocalHost));
        // This signal comes once a socket is in the queue, whereas newConnection may come before
        // it can be fetched.
        QObject::connect(&m_listener, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* socket = m_listener.nextPendingConnection())
                serve(socket);
        });
    }

    // The default outlives the test, so without this a later one would start out trusting the
    // certificate.
    void TearDown() override { QSslConfiguration::setDefaultConfiguration(m_usual); }

    void trustTheCertificate()
    {
        // Starts from the usual configuration, so the certificate is added to the authorities
        // already there instead of replacing them.
        QSslConfiguration trusting = m_usual;
        trusting.addCaCertificate(m_certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    /// Posts, uploads and downloads under that name, and counts which of the three succeeded.
    int successesAt(const QString& host)
    {
        // Host names differ between calls while the port leads to the same listener, so only the
        // check of the name can change the outcome.
        const QString url = QString("https://%1:%2/").arg(host).arg(m_listener.serverPort());
        int successes = 0;
        // Built anew at each call, after any change of trust. It stands after the counter its
        // handlers write to and so goes first.
        NetworkHttp http;
        http.post(url, {{"val", "secret"}}, [&](const Form&) { ++successes; });
        http.upload(url, {}, "file", m_folder.filePath("certificate.pem"),
                    [&](const Form&) { ++successes; });
        http.download(url, [&](const auto& bytes) { successes += bytes ? 1 : 0; });

        QTimer hang;
        hang.setSingleShot(true);
        hang.start(Patience);
        while (http.busy() && hang.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        EXPECT_FALSE(http.busy());
        return successes;
    }

    // Stays empty as long as no client has sent anything through an accepted connection.
    QByteArray heard;

private:
    static constexpr int Patience = 60'000;

    void serve(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
            const QByteArray bytes = socket->readAll();
            heard += bytes;
            // The reply goes out with the piece that holds the request line, without waiting for
            // the rest of a body. Later pieces are only gathered.
            if (bytes.contains(" HTTP/1.1\r\n"))
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\na=1");
        });
    }

    // Taken when the fixture is built, before a test can change the default.
    const QSslConfiguration m_usual = QSslConfiguration::defaultConfiguration();
    QTemporaryDir m_folder;
    QSslCertificate m_certificate;
    QSslServer m_listener;
};

TEST_F(SelfSigned, OnlyAServerWithATrustedCertificateOfItsOwnNameHearsAnything)
{
    // The order matters: both refusals must come before the success, whose requests fill what the
    // server has heard.
    EXPECT_EQ(successesAt("127.0.0.1"), 0) << "nobody vouches for it";
    trustTheCertificate();
    EXPECT_EQ(successesAt("localhost"), 0) << "it is made out to another name";
    EXPECT_TRUE(heard.isEmpty());

    EXPECT_EQ(successesAt("127.0.0.1"), 3);
}

} // namespace
} // namespace tirvo
