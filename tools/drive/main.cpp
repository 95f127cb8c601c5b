#include "device/desktop/NetworkHttp.h"
#include "drive/Headless.h"
#include "drive/Protocol.h"
#include "drive/ScriptedApp.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <iostream>

using namespace tirvo;

int main(int argc, char** argv)
{
    const auto settings = Settings::read(QProcessEnvironment::systemEnvironment());
    if (const auto* complaint = std::get_if<Settings::Complaint>(&settings)) {
        std::cerr << complaint->line.toStdString() << '\n';
        return EXIT_FAILURE;
    }

    goHeadless();
    // Qt warns as it starts when there is no desktop session, of which nothing is needed here.
    QLoggingCategory::setFilterRules("default.warning=false");
    const QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules({});

    NetworkHttp network;
    ScriptedApp app(std::get<Settings>(settings), network, [&] { return network.busy(); });
    for (std::string line; std::getline(std::cin, line);)
        std::cout << obey(app, QByteArray::fromStdString(line)).toStdString() << std::endl;
    return EXIT_SUCCESS;
}
