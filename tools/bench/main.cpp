#include "bench/Child.h"
#include "bench/Figures.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <map>

using namespace tirvo::bench;

namespace {

constexpr int Launches = 15;
constexpr int FrameRuns = 3;
constexpr int ListRuns = 7;
/// On this screen the app's window is 496 x 992.
constexpr char Screens[] = R"({"screens": [{"name": "desktop", "width": 1920, "height": 1080}]})";

/// No display, the software renderer, and nothing of the user's own settings.
QProcessEnvironment plainEnvironment(const QTemporaryDir& folder)
{
    QFile screens(folder.filePath("screens.json"));
    screens.open(QFile::WriteOnly);
    screens.write(Screens);

    QProcessEnvironment environment;
    for (const char* name : {"HOME", "PATH", "LD_LIBRARY_PATH", "XDG_CACHE_HOME"}) {
        if (qEnvironmentVariableIsSet(name))
            environment.insert(name, qEnvironmentVariable(name));
    }
    environment.insert("LANG", "C.UTF-8");
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName());
    environment.insert("QT_QUICK_BACKEND", "software");
    // Or Qt would pause for 5 ms before each frame.
    environment.insert("QT_QPA_UPDATE_IDLE_TIME", "0");
    return environment;
}

/// Launches the app and the empty window, with a stand-in server in a process of its own.
class Launcher
{
public:
    /// Each name of a phone is a private storage of its own.
    Child app(const QString& job, const QString& phone) const
    {
        QProcessEnvironment environment = m_environment;
        environment.insert("TIRVO_SERVER", m_serverUrl);
        environment.insert("TIRVO_HOME", m_folder.filePath(phone));
        return {"tirvo-bench-app", job.split(u' '), environment};
    }

    Child emptyWindow(const QJsonObject& like) const
    {
        const auto side = [&](const char* name) { return QString::number(like[name].toInt()); };
        return {"tirvo-bench-window", {side("width"), side("height")}, m_environment};
    }

private:
    QTemporaryDir m_folder;
    QProcessEnvironment m_environment = plainEnvironment(m_folder);
    Child m_server{"tirvo-standin", {"--state", m_folder.filePath("shop")}, m_environment};
    QString m_serverUrl = m_server.line();
};

/// Shows the two raw figures on the standard error.
double ratio(const QString& what, double figure, double reference, const char* unit)
{
    std::fprintf(stderr, "%-28s %8.2f %s over %7.2f %s\n", qPrintable(what), figure, unit,
                 reference, unit);
    return std::round(figure / reference * 1000) / 1000;
}

QJsonObject measureMemory(const Launcher& launch)
{
    // Neither is timed, so they may run side by side.
    Child rounds = launch.app("rounds", "busy");
    const QJsonObject visit = launch.app("visit", "usual").figures();
    const QJsonObject growth = rounds.figures();

    Child window = launch.emptyWindow(launch.app("", "usual").figures());
    window.line();
    const double windowPeak = window.figures()["peak"].toDouble();

    return {{"idle_frames", visit["idleFrames"]},
            {"memory_ratio", ratio("peak memory", visit["peak"].toDouble(), windowPeak, "MB")},
            {"growth_ratio", ratio("memory after many rounds", growth["late"].toDouble(),
                                   growth["early"].toDouble(), "MB")}};
}

/// By the wall clock, with the two taking turns so that both meet the same load.
QJsonObject measureStart(const Launcher& launch)
{
    Samples app;
    Samples built;
    Samples window;
    for (int turn = 0; turn < Launches; ++turn) {
        QJsonObject size;
        {
            Child child = launch.app("", "usual");
            size = child.figures();
            app += child.millisecondsSinceLaunch();
            child.line();
            built += child.millisecondsSinceLaunch();
        }
        Child child = launch.emptyWindow(size);
        child.line();
        window += child.millisecondsSinceLaunch();
    }
    ratio("launch to every view built", median(built), median(window), "ms");
    return {{"start_ratio", ratio("launch to first frame", median(app), median(window), "ms")}};
}

/// Each scene's median of a few runs, and of those the worst.
QJsonObject measureFrames(const Launcher& launch)
{
    std::map<QString, Samples> ratios;
    for (int run = 0; run < FrameRuns; ++run) {
        const QJsonObject scenes = launch.app("frames", "usual").figures();
        for (const QString& name : scenes.keys()) {
            ratios[name] += ratio(name, scenes[name]["slow"].toDouble(),
                                  scenes[name]["reference"].toDouble(), "ms");
        }
    }
    double worst = 0;
    for (const auto& [name, runs] : ratios)
        worst = std::max(worst, median(runs));
    return {{"frame_ratio", worst}};
}

/// Each list in a process of its own, or a short one would pay for clearing a long one away.
QJsonObject measureLists(const Launcher& launch)
{
    std::map<int, Samples> build;
    std::map<int, Samples> scroll;
    for (int run = 0; run < ListRuns; ++run) {
        for (const int count : {10, 100, 1000}) {
            const QJsonObject times =
                launch.app(QString("orders %1").arg(count), "usual").figures();
            build[count] += times["build"].toDouble();
            scroll[count] += times["scroll"].toDouble();
        }
    }
    return {
        {"long_list_ratio",
         ratio("scrolling orders", median(scroll[1000]), median(scroll[10]), "ms")},
        {"build_ratio", ratio("building orders", median(build[1000]), median(build[100]), "ms")}};
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    try {
        const Launcher launch;
        QVariantMap figures;
        // The first leaves the usual phone logged in, with its pictures stored.
        for (const auto measure : {measureMemory, measureStart, measureFrames, measureLists})
            figures.insert(measure(launch).toVariantMap());
        report(QJsonObject::fromVariantMap(figures));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
