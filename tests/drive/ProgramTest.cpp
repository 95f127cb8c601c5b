/*
 * Starts the real program as a child process, writes command lines to its input and checks its
 * output, its error output and its exit code. Program::run() does the whole round and returns once
 * the process has ended, so the tests read the results afterwards from the buffers of the process.
 * With good settings each input line gets one answer line, and bad commands do not end the
 * program. With a bad setting or an unusable home it ends with a failure code and one line of
 * complaint.
 */
#include "support/Printers.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tirvo {
namespace {

/// The real program, with nothing in its environment but its settings.
class Program : public testing::Test
{
protected:
    void run(const QString& server, const QByteArray& input, const QString& folder = {})
    {
        // This replaces the inherited environment altogether, so variables of the machine that
        // runs the tests cannot reach the program.
        process.setEnvironment(
            {"TIRVO_HOME=" + (folder.isEmpty() ? home.path() : folder), "TIRVO_SERVER=" + server});
        process.start(TIRVO_DRIVE, QStringList());
        process.write(input);
        // The end of input is what lets the program finish. Without it the wait below would run
        // into its two minutes.
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(120'000));
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    }

    // Declared before the process, so it is destroyed after it and the folder outlasts the program
    // that uses it.
    QTemporaryDir home;
    QProcess process;
};

TEST_F(Program, AnswersEveryLineWithOneLine)
{
    const QByteArray shot = home.filePath("shot.png").toUtf8();
    const QByteArray done = R"({"ok":null})";
    const QByteArray refused = R"({"error":")";
    // The order matters: "field" is refused before the start, the second "start" because of the
    // first, and the shot has the size set in the first line. Answers are compared by their
    // beginning, so the wording of an error is left open.
    const std::pair<QByteArray, QByteArray> talk[] = {
        {R"(["device", {"size": [540, 960], "online": false, "location": null}])", done},
        {R"(["dialog"])", done},
        {R"(["texts"])", R"({"ok":[]})"},
        {R"(["events"])", R"({"ok":{"haptics":[],"urls":[]}})"},
        {R"(["field", "W"])", refused},
        {R"(["start"])", done},
        {R"(["start"])", refused},
        {R"(["frames", 600])", done},
        {R"(["net"])", done},
        {R"(["shot", ")" + shot + R"("])", done},
        {"", refused},
        {"nonsense", refused},
        {R"(["dance"])", refused},
        {R"(["frames", -1])", refused},
        {R"(["press", 1])", refused},
        {R"(["device", {"size": [0, 0]}])", refused},
        {R"(["device", {"colour": "red"}])", refused},
        {R"(["view", "no.such"])", refused},
        {R"(["call", "nothing"])", refused},
        {R"(["scan", "123"])", refused},
        {R"(["shot", "/no/such/folder.png"])", refused}};
    QByteArray input;
    for (const auto& [line, answer] : talk)
        input += line + '\n';

    run("https://shop.test/", input);

    for (const auto& [line, expected] : talk) {
        const QByteArray answer = process.readLine();
        EXPECT_TRUE(answer.startsWith(expected)) << line.data() << " gave " << answer.data();
        // One key means either "ok" or "error", not both.
        EXPECT_EQ(QJsonDocument::fromJson(answer).object().size(), 1) << answer.data();
    }
    // The loop has taken one line per command, so anything left would be an extra answer.
    EXPECT_EQ(process.readAllStandardOutput(), "");
    EXPECT_EQ(process.readAllStandardError(), "");
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QImage(QString(shot)).size(), QSize(540, 960));
}

TEST_F(Program, ABadSettingStopsItWithOneLine)
{
    // Differs from the accepted address only in http instead of https.
    run("http://shop.test/", {});

    const QByteArray complaint = process.readAllStandardError();
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(complaint.startsWith("TIRVO_SERVER"));
    EXPECT_EQ(complaint.count('\n'), 1);
}

TEST_F(Program, AHomeThatCannotBeWrittenStopsIt)
{
    // The first folder exists but takes no new files, and the second cannot even be created.
    for (const char* folder : {"/proc", "/proc/tirvo"}) {
        SCOPED_TRACE(folder);
        run("https://shop.test/", R"(["start"])", folder);
        const QByteArray complaint = process.readAllStandardError();
        EXPECT_NE(process.exitCode(), 0);
        EXPECT_TRUE(complaint.startsWith("TIRVO_HOME")) << complaint.data();
        EXPECT_EQ(complaint.count('\n'), 1);
        EXPECT_EQ(process.readAllStandardOutput(), "");
    }
}

TEST_F(Program, AHomeThatAnotherAppHoldsStopsIt)
{
    QProcess first;
    first.setEnvironment({"TIRVO_HOME=" + home.path(), "TIRVO_SERVER=https://shop.test/"});
    first.start(TIRVO_DRIVE, QStringList());
    first.write("[\"texts\"]\n");
    // An answer proves that the first program is up and holds the home. Its input stays open so
    // that it keeps running during the next run.
    ASSERT_TRUE(first.waitForReadyRead(120'000)) << "it has taken the home";

    run("https://shop.test/", R"(["start"])");
    EXPECT_NE(process.exitCode(), 0);
    // The process id has to be read while the first program still runs, since QProcess gives 0
    // afterwards.
    EXPECT_EQ(process.readAllStandardError(),
              "TIRVO_HOME is in use by process " + QByteArray::number(first.processId()) + ".\n");
    EXPECT_EQ(process.readAllStandardOutput(), "");

    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(120'000));
    run("https://shop.test/", R"(["start"])");
    EXPECT_EQ(process.exitCode(), 0) << "the home is free once the first has ended";
}

TEST_F(Program, ADeviceIdThatCannotBeReadStopsIt)
{
    // A folder in the place of the file makes reading it fail, whatever rights the user has. The
    // inner folder shows at the end whether the program removed or replaced it.
    ASSERT_TRUE(QDir(home.path()).mkpath("device-id/inside"));
    run("https://shop.test/", R"(["start"])");
    const QByteArray complaint = process.readAllStandardError();
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(complaint.startsWith("TIRVO_HOME")) << complaint.data();
    EXPECT_EQ(complaint.count('\n'), 1);
    EXPECT_TRUE(QFileInfo::exists(home.filePath("device-id/inside"))) << "it is not replaced";
}

} // namespace
} // namespace tirvo
