import QtQuick
import Tirvo.Look

// One button of a tray.
Rectangle {
    property alias icon: icon.text

    width: Theme.touch
    height: Theme.touch
    radius: 32

    Icon { id: icon; anchors.centerIn: parent; color: Theme.white }
}
