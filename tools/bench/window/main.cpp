#include "bench/Figures.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

/// tirvo-bench-window WIDTH HEIGHT: the least Qt Quick program, an empty window. It prints a line
/// at its first frame, and then its peak memory.
int main(int argc, char* argv[])
{
    using namespace tirvo::bench;

    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QQmlEngine engine;
    QQmlComponent view(&engine);
    view.setData("import QtQuick; Window {}", {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(view.create()));
    window->resize(arguments.value(1).toInt(), arguments.value(2).toInt());
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, [] {
        report({});
        report({{"peak", megabytes("VmHWM")}});
        QGuiApplication::exit();
    });
    window->show();
    return QGuiApplication::exec();
}
