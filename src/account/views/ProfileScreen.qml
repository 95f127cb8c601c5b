import QtQuick
import Tirvo.Display
import Tirvo.Look

// The member's picture and names, under a window on their background picture. The app fits it to
// a low stage: the window gives up height first, and where even that is not enough and the stage is
// wide, it moves beside the names.
Clip {
    id: screen

    // The app sets these. What the stage shows of the screen at rest, between the bars, from its
    // origin down; where the window ends; and where the names, their fields and the button stand.
    property real roomTop: -110
    property real roomBottom: 1800
    property bool wide: false
    property real horizon: 620
    property bool refitted: false // the window is cut down or moved
    property real columnWidth: 960
    property real column: -480
    property real columnTop: 795
    property real columnHeight: 642 // to the button's foot

    readonly property real margin: 40
    /// The picture's upper edge, where the screen rests.
    readonly property real pictureTop: -121

    component Detail: Label { x: 150; height: 70 }

    Box {
        id: window

        x: -Viewport.width / 2
        // Far enough up to pass under the top bar.
        y: Math.min(-260, screen.roomTop - 60)
        width: screen.wide ? Viewport.width / 2 : Viewport.width
        height: (screen.wide ? screen.roomBottom : screen.horizon) - y
        clip: true
        gradient: Gradient {
            GradientStop { position: 0.2; color: Theme.brand }
            GradientStop { position: 1; color: Theme.warm }
        }

        Icon {
            x: (parent.width - size) / 2
            y: -parent.y + (screen.wide ? screen.roomTop + 10 : 100)
            size: screen.wide ? 200 : 260
            color: Qt.alpha(Theme.white, 0.25)
            text: "landscape"
        }
        Item {
            x: parent.width / 2
            // Where the window is cut down or moved, the picture starts no lower than what shows
            // of it, and spans its width.
            y: -parent.y + (screen.refitted ? Math.min(0, screen.roomTop - screen.pictureTop) : 0)
            scale: Math.max(1, parent.width / 2038)

            Clip {
                objectName: "pb"
                y: 270

                Clip { objectName: "imgplace" }
                Clip { objectName: "imgplacetmp" }
            }
        }
    }
    PictureSpinner {
        objectName: "loadshow"
        x: screen.wide ? -Viewport.width / 4 : 0
        y: screen.wide ? screen.roomTop + 160 : 230
        diameter: 160
    }

    Label {
        objectName: "t1"
        x: screen.column
        y: screen.columnTop
        width: screen.columnWidth
        height: 120
        font.pixelSize: Theme.title
        font.bold: true
    }

    Box {
        x: screen.column
        y: screen.columnTop + 140
        width: screen.columnWidth
        height: 340
        radius: Theme.rowRadius
        color: Theme.surface

        Box { x: 150; y: 169; width: parent.width - 190; height: 2; color: Theme.line }
        Translated {
            objectName: "ftxt"

            Icon { x: 44; y: 53; text: "badge" }
            Detail { y: 18; width: screen.columnWidth - 190; color: Theme.quiet; font.pixelSize: Theme.caption; text: Lang.pick("Name", "ชื่อ-นามสกุล") }
            Icon { x: 44; y: 223; text: "forum" }
            Detail { y: 188; width: screen.columnWidth - 190; color: Theme.quiet; font.pixelSize: Theme.caption; text: Lang.pick("Social name", "ชื่อในโซเชียล") }
        }
        Detail { objectName: "t2"; y: 72; width: screen.columnWidth - 190 }
        Detail { id: social; objectName: "t3"; y: 242; width: screen.columnWidth - 190 }
        Detail { y: social.y; width: social.width; visible: social.text === ""; color: Theme.faint; text: "–" }
    }

    Area {
        objectName: "darea"
        x: -width / 2
        y: -260
        width: Viewport.width
        height: screen.columnTop + screen.columnHeight + 3 - y // as the app takes it
    }

    Portrait {
        objectName: "pf"
        x: screen.wide ? -Viewport.width / 4 : -322
        y: screen.wide ? (screen.roomTop + screen.roomBottom) / 2 : screen.horizon
        rim: Theme.page
    }

    Clip {
        objectName: "pbbtn"
        x: screen.wide ? -2 * screen.margin - 60 : 420
        y: screen.wide ? screen.roomBottom - screen.margin - 60 : screen.horizon - 100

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
        y: screen.columnTop + 530
        frame: 3

        Translated {
            objectName: "txt"

            Pill { id: face; width: screen.columnWidth; text: Lang.pick("Log out", "ออกจากระบบ") }
        }
        Highlight { objectName: "l"; width: face.width; height: face.height }
    }
}
