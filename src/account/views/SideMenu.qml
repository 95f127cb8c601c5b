import QtQuick
import Tirvo.Display
import Tirvo.Look

// What the top bar shows when it is drawn down. Its origin then lies just under the bar's edge.
Clip {
    id: menu

    readonly property real edge: -Viewport.width / 2

    Portrait { objectName: "pf"; x: menu.edge + 210; y: -435 }

    Clip {
        objectName: "info"
        x: menu.edge + 415
        y: -435

        Label {
            objectName: "txt1"
            y: -height / 2
            width: Viewport.width - 465
            height: 200
            color: Theme.white
            font.pixelSize: 62
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }

    Clip {
        objectName: "viewprofile"
        x: menu.edge + 415
        y: -335

        Pill {
            id: face
            width: 340
            height: 84
            color: Qt.alpha(Theme.white, 0.16)
            textSize: Theme.detail
            text: Lang.pick("View profile", "ดูโปรไฟล์")
        }
        Highlight { objectName: "cover"; width: face.width; height: face.height }
    }

    Clip {
        id: settings
        objectName: "settings"
        y: -220

        Box {
            width: Viewport.width - 80
            height: 130
            radius: Theme.rowRadius
            color: Qt.alpha(Theme.white, settings.frame === 2 ? 0.32 : 0.16)

            Icon { x: 36; y: 33; color: Theme.white; text: "settings" }
            Label {
                x: 128
                height: parent.height
                color: Theme.white
                font.bold: true
                text: Lang.pick("Settings", "ตั้งค่า")
            }
            Icon { x: parent.width - 90; y: 33; color: Theme.white; text: "chevron_right" }
        }
    }
}
