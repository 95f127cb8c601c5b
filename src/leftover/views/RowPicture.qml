import QtQuick
import Tirvo.Display
import Tirvo.Look

// A picture holder over the well that shows while it is empty.
Box {
    id: well

    property alias name: holder.objectName
    property alias icon: icon.text

    width: 80
    height: 80
    radius: 20
    color: Theme.well

    Icon {
        id: icon
        anchors.centerIn: parent
        size: 56
        color: Theme.faint
        text: "image"
        visible: holder.children.length === 0
    }
    Clip { id: holder; objectName: "imgplace"; rounding: well.radius }
}
