import QtQuick
import Tirvo.Display
import Tirvo.Look

// The floating basket around its origin, with the count `t` on its shoulder.
Clip {
    Box {
        x: -90
        y: -90
        width: 180
        height: 180
        radius: 90
        color: Theme.brand
        border.width: 5
        border.color: Theme.surface

        Icon { anchors.centerIn: parent; size: 96; color: Theme.white; text: "shopping_basket" }
        Highlight { objectName: "btn" }
    }
    Box {
        x: 104 - width
        y: -100
        width: Math.max(height, count.implicitWidth + 36)
        height: 76
        radius: 38
        color: Theme.text
        border.width: 4
        border.color: Theme.surface

        Label {
            id: count
            objectName: "t"
            anchors.centerIn: parent
            color: Theme.surface
            font.pixelSize: Theme.detail
            font.bold: true
        }
    }
}
