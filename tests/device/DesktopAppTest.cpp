/*
 * Starts the built application as a child process and judges it from outside, by its output, its
 * exit code and the connection it makes. One test waits for a start that succeeds; the other two
 * expect the start to be refused because of the home folder.
 */
#include "device/desktop/HomeLock.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tirvo {
namespace {

// Milliseconds. It bounds a wait that hangs and delays nothing that goes well.
constexpr int Patience = 120'000;

TEST(DesktopApp, PrintsNothingWhenItsLibrariesComplain)
{
    const QTemporaryDir home;
    // The server only listens. The connection made to it is the sign that the start has run its
    // course.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    // The font library reports the missing file by itself, as the PNG decoder does a broken one.
    QProcess app;
    // This replaces the whole environment, so no setting of the machine that runs the tests
    // reaches the application.
    app.setEnvironment({"QT_QPA_PLATFORM=offscreen", "FONTCONFIG_FILE=" + home.filePath("missing"),
                        "HOME=" + home.path(),
                        "TIRVO_SERVER=http://127.0.0.1:" + QString::number(server.serverPort())});
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(TIRVO_APP, QStringList());
    EXPECT_TRUE(server.waitForNewConnection(Patience)) << "the handshake ends the start";
    // The application would run on by itself. Waiting for its end makes sure that the output read
    // below is complete.
    app.kill();
    ASSERT_TRUE(app.waitForFinished(Patience));

    EXPECT_EQ(app.readAll().toStdString(), "");
}

TEST(DesktopApp, AHomeThatCannotBeWrittenStopsTheStart)
{
    QProcess app;
    // Nobody can create a folder under /proc, not even root, so this holds in a container too.
    app.setEnvironment({"QT_QPA_PLATFORM=offscreen", "TIRVO_HOME=/proc/tirvo"});
    app.start(TIRVO_APP, QStringList());
    ASSERT_TRUE(app.waitForFinished(Patience));
    EXPECT_NE(app.exitCode(), 0);
    EXPECT_TRUE(app.readAllStandardError().startsWith("TIRVO_HOME"));
}

TEST(DesktopApp, AHomeThatAnotherAppHoldsStopsTheStart)
{
    const QTemporaryDir home;
    // The lock has to be held until the child has ended, so the result stays in a variable. The
    // message then names the process of this test.
    const auto held = HomeLock::take(home.path());
    ASSERT_TRUE(std::holds_alternative<HomeLock>(held));
    EXPECT_EQ(std::get<QString>(HomeLock::take(home.path())),
              "TIRVO_HOME is in use by process " + QString::number(getpid()) + '.')
        << "not even by the same process";

    QProcess app;
    app.setEnvironment({"QT_QPA_PLATFORM=offscreen", "TIRVO_HOME=" + home.path()});
    app.start(TIRVO_APP, QStringList());
    ASSERT_TRUE(app.waitForFinished(Patience));
    EXPECT_NE(app.exitCode(), 0);
    EXPECT_EQ(app.readAllStandardError(),
              "TIRVO_HOME is in use by process " + QByteArray::number(getpid()) + ".\n");
}

} // namespace
} // namespace tirvo
