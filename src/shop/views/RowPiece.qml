import QtQuick
import Tirvo.Display
import Tirvo.Look

// A third of a row's or a field's background: a rounded end, or the square middle that lies over
// both ends. The app shows its layers `l` and `dark`.
Item {
    id: piece

    property real radius: 0
    property color color: Theme.well
    property color lightColor: Theme.blend(Theme.well, Theme.chosen, 0.2)

    Themed {
        objectName: "inside"

        Box {
            width: piece.width
            height: piece.height
            radius: piece.radius
            color: piece.color
        }
    }
    Box {
        objectName: "l"
        anchors.fill: parent
        radius: piece.radius
        color: piece.lightColor
        visible: false
    }
    Box {
        objectName: "dark"
        anchors.fill: parent
        radius: piece.radius
        color: Theme.blend(Theme.well, Theme.text, 0.14)
        visible: false
    }
}
