import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// A way of delivery or payment, centred on x = 0. `light` and `iconlight` mark it as chosen.
Clip {
    id: box

    property var pictures: [] // icon names, by the frame of `icon`
    property bool footed: false // with room for the sub text
    property real boxWidth: 250

    readonly property real boxHeight: footed ? 420 : 320

    component Face: Box {
        y: -40
        radius: Theme.rowRadius
    }
    component Sign: Icon { x: -48; y: -8; size: 96 }

    Face {
        id: face
        x: -width / 2
        width: box.boxWidth
        height: box.boxHeight
        color: Theme.surface
        border.width: 2
        border.color: Theme.line
    }
    Face {
        objectName: "light"
        x: face.x
        width: face.width
        height: face.height
        color: "transparent"
        border.width: 6
        border.color: Theme.chosen

        Box {
            y: parent.height - height
            width: parent.width
            height: 106
            radius: parent.radius
            color: Theme.chosen
            visible: box.footed

            Box { width: parent.width; height: parent.radius; color: parent.color }
        }
    }

    Clip {
        id: icon
        objectName: "icon"

        Sign {
            id: sign
            visible: !lit.visible
            color: Theme.quiet
            text: box.pictures[icon.frame - 1] ?? ""
        }
    }
    Sign { id: lit; objectName: "iconlight"; color: Theme.chosen; text: sign.text }

    Themed {
        id: maintxt
        objectName: "maintxt"

        Clip {
            objectName: "t"

            Label {
                objectName: "t"
                x: face.x
                y: 100
                width: face.width
                height: 60
                color: Qt.tint(Theme.text, maintxt.tint)
                font.pixelSize: 38
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Caption {
        objectName: "destxt"
        x: face.x
        y: 158
        width: face.width
        height: 104
        color: Qt.tint(Theme.quiet, tint)
        font.pixelSize: Theme.caption
    }
    Caption {
        objectName: "subtxt"
        x: face.x
        y: 274
        width: face.width
        height: box.footed ? 104 : 0
        color: Qt.tint(Theme.quiet, tint)
        font.pixelSize: Theme.caption
        font.bold: true
    }

    Highlight {
        objectName: "btn"
        x: face.x
        y: face.y
        width: face.width
        height: face.height
        radius: face.radius
    }
}
