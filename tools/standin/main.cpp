/*
 * Runs the sample server from the command line until a signal ends it. The signals are blocked
 * before anything else, then the options and settings are checked, the server is started and the
 * code pictures are written. Only then is the summary printed, so whoever reads the URL finds all
 * of it ready. The main thread then just waits, without an event loop of its own.
 */
#include "Offscreen.h"
#include "standin/Standin.h"
#include "standin/art/CodePictures.h"
#include "standin/samples/Codes.h"
#include "standin/samples/Members.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include <csignal>

using namespace tirvo;
using namespace tirvo::standin;

namespace {

/// The exit status of a stand-in that found another one keeping its folder.
constexpr int FolderInUse = 3;

// Returns the failing status, so that main can report and leave in one statement.
int fail(const QString& line)
{
    QTextStream(stderr) << line << '\n';
    return EXIT_FAILURE;
}

/// Where the folder's shop is served: the URL stands alone on the first line, and an empty line
/// ends the summary.
void announce(const QString& baseUrl, const QString& codeFolder, const QString& note = {})
{
    QTextStream out(stdout);
    out << baseUrl << '\n';
    if (!note.isEmpty())
        out << note << '\n';
    out << "Sample logins, all with the password " << SamplePassword << ":\n";
    for (const auto& [name, shows] : sampleLogins())
        out << "  " << name.leftJustified(9) << shows << '\n';
    out << "Sample codes to scan or type, with their pictures in " << codeFolder << ":\n";
    for (const SampleCode& code : sampleCodes())
        out << "  " << (code.name + ".png").leftJustified(30) << code.text << '\n';
    // Ends the summary with the empty line and flushes it; through a pipe it could otherwise sit
    // in the buffer while the process waits.
    out << Qt::endl;
}

/// Holds the ending signals back in this thread and in all that it starts, for sigwait.
sigset_t holdEndingSignals()
{
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&ending, signal);
    // New threads inherit the mask of the thread that starts them, and sigwait needs its signals
    // blocked.
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    return ending;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must stay ahead of the application and the server: a thread started earlier would leave
    // these signals unblocked, and one could end the process at once.
    const sigset_t ending = holdEndingSignals();
    tirvo::goOffscreen();
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("A sample Tirvo server, on this machine only.");
    parser.addHelpOption();
    parser.addOptions({{"state", "The folder that keeps the shop's state.", "DIR"},
                       {"port", "The port to listen on; 0 for any free one.", "N", "0"}});
    // Prints the help or an error and exits by itself for --help or an unknown option.
    parser.process(application);

    bool isPort = false;
    // Accepts 0 to 65535; text or 65536 clears the flag.
    const int port = parser.value("port").toUShort(&isPort);
    if (parser.value("state").isEmpty() || !isPort || !parser.positionalArguments().isEmpty())
        return fail("Usage: tirvo-standin --state DIR [--port N]");
    const auto settings = Settings::read(QProcessEnvironment::systemEnvironment());
    if (const auto* complaint = std::get_if<Settings::Complaint>(&settings))
        return fail(complaint->line);

    const QDir folder(parser.value("state"));
    const QString codeFolder = folder.absoluteFilePath("codes");
    if (!QDir().mkpath(folder.absolutePath()))
        return fail("Cannot make " + folder.absolutePath() + u'.');
    // Holds one of three outcomes: another process is busy with the folder, a null pointer for a
    // failed start, or the running server. It owns the server until main returns.
    const auto started =
        Standin::start({folder.absolutePath(), std::get<Settings>(settings), port});
    // The other server's address is still announced, so a caller can use it, and the separate
    // status tells this case from a failure.
    if (const auto* busy = std::get_if<Standin::Busy>(&started)) {
        announce(busy->baseUrl, codeFolder,
                 QString("The stand-in of process %1 serves this state already, at that address.")
                     .arg(busy->process));
        return FolderInUse;
    }
    const auto& server = std::get<std::unique_ptr<Standin>>(started);
    if (!server)
        return fail(
            QString("Cannot listen on port %1, or keep %2.").arg(port).arg(folder.absolutePath()));
    if (!writeCodePictures(codeFolder))
        return fail("Cannot write to " + codeFolder + u'.');
    announce(server->baseUrl(), codeFolder);

    int received = 0;
    // Returns once one of the held signals arrives. Leaving main then destroys the server before
    // the application.
    sigwait(&ending, &received);
    return EXIT_SUCCESS;
}
