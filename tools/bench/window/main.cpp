#include "bench/Figures.h"

#include <QGuiApplication>
#include <QQuickWindow>

/// tirvo-bench-window WIDTH HEIGHT: an empty window, without so much as a QML engine. It prints a
/// line at its first frame, and then its peak memory.
int main(int argc, char* argv[])
{
    using namespace tirvo::bench;

    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QQuickWindow window;
    window.resize(arguments.value(1).toInt(), arguments.value(2).toInt());
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
        report({});
        report({{"peak", megabytes("VmHWM")}});
        QGuiApplication::exit();
    });
    window.show();
    return QGuiApplication::exec();
}
