import QtQuick
import Tirvo.Display
import Tirvo.Look

// What lies under a product's picture, around its origin, and shows while there is none.
Box {
    property real size: 200

    x: -size / 2
    y: -size / 2
    width: size
    height: size
    radius: 32
    color: Theme.well

    Icon {
        anchors.centerIn: parent
        size: parent.width * 0.4
        color: Theme.faint
        text: "shopping_bag"
    }
}
