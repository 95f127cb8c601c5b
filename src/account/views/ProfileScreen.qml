import QtQuick
import Tirvo.Display
import Tirvo.Look

// The member's picture and names, under a window on their background picture.
Clip {
    id: screen

    readonly property real horizon: 620 // where the window ends
    readonly property real column: -480
    readonly property real columnWidth: 960

    component Detail: Label { x: 150; width: 770; height: 70 }

    Box {
        x: -width / 2
        y: -260
        width: Viewport.width
        height: screen.horizon - y
        clip: true
        gradient: Gradient {
            GradientStop { position: 0.2; color: Theme.brand }
            GradientStop { position: 1; color: Theme.warm }
        }

        Icon {
            x: (parent.width - size) / 2
            y: 360
            size: 260
            color: Qt.alpha(Theme.white, 0.25)
            text: "landscape"
        }
        Item {
            x: parent.width / 2
            y: -parent.y

            Clip {
                objectName: "pb"
                y: 270

                Clip { objectName: "imgplace" }
                Clip { objectName: "imgplacetmp" }
            }
        }
    }
    PictureSpinner { objectName: "loadshow"; y: 230; diameter: 160 }

    Label {
        objectName: "t1"
        x: screen.column
        y: 795
        width: screen.columnWidth
        height: 120
        font.pixelSize: Theme.title
        font.bold: true
    }

    Box {
        x: screen.column
        y: 935
        width: screen.columnWidth
        height: 340
        radius: Theme.rowRadius
        color: Theme.surface

        Box { x: 150; y: 169; width: 770; height: 2; color: Theme.line }
        Translated {
            objectName: "ftxt"

            Icon { x: 44; y: 53; text: "badge" }
            Detail { y: 18; color: Theme.quiet; font.pixelSize: Theme.caption; text: Lang.pick("Name", "ชื่อ-นามสกุล") }
            Icon { x: 44; y: 223; text: "forum" }
            Detail { y: 188; color: Theme.quiet; font.pixelSize: Theme.caption; text: Lang.pick("Social name", "ชื่อในโซเชียล") }
        }
        Detail { objectName: "t2"; y: 72 }
        Detail { id: social; objectName: "t3"; y: 242 }
        Detail { y: social.y; visible: social.text === ""; color: Theme.faint; text: "–" }
    }

    Area { objectName: "darea"; x: -width / 2; y: -260; width: Viewport.width; height: 1700 }

    Portrait { objectName: "pf"; x: -322; y: screen.horizon; rim: Theme.page }

    Clip {
        objectName: "pbbtn"
        x: 420
        y: screen.horizon - 100

        Box {
            x: -radius
            y: -radius
            width: Theme.touch
            height: Theme.touch
            radius: Theme.touch / 2
            color: Theme.ink

            Icon { anchors.centerIn: parent; size: 60; color: Theme.white; text: "wallpaper" }
        }
    }

    Clip {
        objectName: "btn"
        x: screen.column
        y: 1325
        frame: 3

        Translated {
            objectName: "txt"

            Pill { id: face; width: screen.columnWidth; text: Lang.pick("Log out", "ออกจากระบบ") }
        }
        Highlight { objectName: "l"; width: face.width; height: face.height }
    }
}
