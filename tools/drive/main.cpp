/*
 * Runs the scripted app as a filter: each line of standard input goes to obey, and its reply to
 * standard output, until the input ends. Bad settings, a held home or a script error end it
 * earlier, with a line on standard error.
 */
#include "device/desktop/HomeLock.h"
#include "device/desktop/NetworkHttp.h"
#include "drive/Headless.h"
#include "drive/Protocol.h"
#include "drive/ScriptedApp.h"

#include <QGuiApplication>

#include <iostream>

using namespace tirvo;

int main(int argc, char** argv)
{
    const auto settings = Settings::read(QProcessEnvironment::systemEnvironment());
    if (const auto* complaint = std::get_if<Settings::Complaint>(&settings)) {
        std::cerr << complaint->line.toStdString() << '\n';
        return EXIT_FAILURE;
    }

    // Declared before the app, so it is destroyed after it.
    const auto lock = HomeLock::take(std::get<Settings>(settings).home);
    if (const auto* holder = std::get_if<QString>(&lock)) {
        std::cerr << holder->toStdString() << '\n';
        return EXIT_FAILURE;
    }

    // Comes first because QGuiApplication chooses its platform as it is constructed.
    goHeadless();
    const QGuiApplication application(argc, argv);

    NetworkHttp network;
    std::optional<ScriptedApp> made;
    try {
        made.emplace(std::get<Settings>(settings), network, [&] { return network.busy(); });
    } catch (const ScriptError& refused) {
        std::cerr << refused.what() << '\n';
        return EXIT_FAILURE;
    }
    ScriptedApp& app = *made;
    // std::endl flushes each reply, so a caller may wait for it before sending the next line.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << obey(app, QByteArray::fromStdString(line)).toStdString() << std::endl;
    return EXIT_SUCCESS;
}
