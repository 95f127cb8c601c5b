import QtQuick
import Tirvo.Display
import Tirvo.Look

// A button of the menu bar. The frame of `inside` is its screen's id, and its box the touch area.
Themed {
    Clip {
        id: inside
        objectName: "inside"

        readonly property var faces: ({
            3: ["credit_card", "Card", "บัตร"],
            6: ["receipt_long", "Orders", "คำสั่งซื้อ"],
            7: ["badge", "Staff", "พนักงาน"],
            8: ["redeem", "Coupons", "คูปอง"],
            9: ["workspace_premium", "Badges", "แบจ"],
            11: ["article", "News", "ข่าวสาร"],
            12: ["dns", "Shelf", "ชั้นวาง"],
            999: ["place", "Stores", "สาขา"]
        })
        readonly property var face: faces[frame] ?? ["more_horiz", "", ""]

        Area { x: -width / 2; y: -height / 2; width: inside.width; height: inside.height }

        Clip {
            id: ico
            objectName: "ico"

            readonly property color ink: frame === 2 ? Theme.accent : Theme.quiet

            Icon { x: -size / 2; y: -66; size: 76; color: ico.ink; text: inside.face[0] }
            Label {
                x: -width / 2
                y: 12
                width: inside.width - 8
                height: 58
                color: ico.ink
                font.pixelSize: Theme.detail
                font.bold: ico.frame === 2
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                horizontalAlignment: Text.AlignHCenter
                text: Lang.pick(inside.face[1], inside.face[2])
            }
        }
    }
}
