import QtQuick
import Tirvo.Display
import Tirvo.Look

// A layer that dims what lies under it. The app gives it its box.
Clip {
    id: shade

    Box {
        anchors.fill: parent
        color: Qt.tint(Theme.shade, shade.tint)
    }
}
