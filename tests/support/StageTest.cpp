/*
 * Builds a view from QML text in the app's own engine and adds it to the stage's content.
 */
#include "support/StageTest.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace tirvo {

Clip StageTest::show(const QString& body)
{
    QQmlComponent component(qmlEngine(stage().make("Label").item()));
    const QString imports = "import QtQuick; import Tirvo.Display; import Tirvo.Look\n";
    component.setData((imports + "Clip {\n" + body + "\n}").toUtf8(), {});
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item)
        throw ScriptError(component.errorString());
    const Clip view = stage().clipOf(item);
    stage().content().add(view);
    return view;
}

} // namespace tirvo
