import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

Clip {
    id: screen

    readonly property real cardTop: 132
    readonly property real cardHeight: 540

    Label {
        x: rows.x
        width: 640
        height: Theme.touch
        font.pixelSize: Theme.heading
        font.bold: true
        text: Lang.pick("Stamp card", "บัตรสะสมแสตมป์")
    }
    Translated {
        objectName: "howto"

        Area {
            x: rows.x + rows.width - width
            width: 260
            height: Theme.touch

            Pill {
                y: 16
                width: parent.width
                height: 88
                color: Theme.surface
                border.width: 2
                border.color: Theme.line
                textColor: Theme.accent
                textSize: Theme.detail
                text: Lang.pick("How to", "วิธีสะสม")
            }
        }
    }

    // The picture spans the screen; on a wide one, only its lower part shows.
    Box {
        id: ground
        x: -width / 2
        y: screen.cardTop
        width: Viewport.width
        height: screen.cardHeight
        clip: true
        color: Theme.noticeTint

        Item {
            x: -ground.x
            y: -ground.y

            Clip { objectName: "bg" }
        }
    }
    Box {
        objectName: "bgsha"
        x: -width / 2
        y: screen.cardTop + screen.cardHeight
        width: Viewport.width
        height: 18
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.shade, 0.08) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    StampCard { objectName: "stamp"; y: screen.cardTop + screen.cardHeight / 2 }

    ScreenTitle { objectName: "txt"; y: 696 }
    EmptyNote {
        objectName: "none"
        y: rows.y + 50
        icon: "receipt_long"
        text: Lang.pick("No orders yet", "ยังไม่มีรายการสั่งซื้อ")
    }
    Clip { id: rows; objectName: "boxplace"; y: 885; culling: true }
}
