import QtQuick
import Tirvo.Display
import Tirvo.Look

// One button of a tray.
Box {
    property alias icon: icon.text

    width: Theme.touch
    height: Theme.touch
    radius: 32

    Icon { id: icon; anchors.centerIn: parent; color: Theme.white }
}
