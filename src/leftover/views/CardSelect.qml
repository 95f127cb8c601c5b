import QtQuick
import Tirvo.Display
import Tirvo.Look

// A card of the carousel, around its origin. Frames 2 to 30 bring its cover of buttons in, and the
// rest take it away.
Clip {
    id: card

    readonly property real opened: frame <= 30 ? 1 - Math.pow((30 - frame) / 29, 3)
                                               : Math.pow((60 - frame) / 30, 3)

    component Print: Label {
        x: 60
        width: 725
        height: 70
        color: Theme.white
    }
    component CoverButton: Item {
        property alias name: area.objectName
        property alias icon: icon.text
        property alias text: caption.text

        y: 150
        width: 190
        height: 230

        Icon { id: icon; x: 55; y: 36; size: 80; color: Theme.white }
        Label {
            id: caption
            y: 130
            width: 190
            height: 60
            color: Theme.white
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
        }
        Highlight { id: area; radius: Theme.rowRadius; color: Theme.white }
    }

    frames: 60

    // Frame 1 offers to add a card; the others are the kinds of card.
    Clip {
        id: face

        property string cardVAL1
        property string cardVAL2
        property string cardVAL3
        readonly property bool blank: frame === 1

        objectName: "inside"
        x: -845 / 2
        y: -265

        Box {
            width: 845
            height: 530
            radius: Theme.cardRadius
            color: face.blank ? Theme.surface : [Theme.brand, Theme.good, Theme.notice][(face.frame - 2) % 3]
            border.color: Theme.line
            border.width: face.blank ? 3 : 0
        }
        Icon { x: 342; y: 185; size: 160; visible: face.blank; text: "add_card" }
        Item {
            visible: !face.blank
            opacity: 1 - card.opened

            Icon { x: 56; y: 56; size: 96; color: Theme.white; text: "credit_card" }
            Print { y: 270; font.pixelSize: Theme.heading; font.bold: true; text: face.cardVAL1 }
            Print { y: 350; text: face.cardVAL2 }
            Print { y: 410; font.pixelSize: Theme.detail; text: face.cardVAL3 }
        }
        Clip {
            objectName: "darea"

            Area { width: 845; height: 530 }
        }

        Clip {
            objectName: "cover"
            opacity: card.opened

            Box {
                objectName: "darea"
                width: 845
                height: 530
                radius: Theme.cardRadius
                color: Theme.shade
                opacity: 0.5
            }
            CoverButton { x: 42; name: "b1"; icon: "delete"; text: Lang.pick("Remove", "ลบบัตร") }
            CoverButton { x: 232; name: "b2"; icon: "qr_code"; text: Lang.pick("Pay", "ชำระเงิน") }
            CoverButton { x: 422; name: "b3"; icon: "history"; text: Lang.pick("History", "ประวัติ") }
            // Frame 2 marks the main card.
            Clip {
                id: mark
                objectName: "mainsta"
                x: 612

                CoverButton {
                    name: "b4"
                    icon: mark.frame === 2 ? "star" : "star_border"
                    text: mark.frame === 2 ? Lang.pick("Main card", "บัตรหลัก")
                                           : Lang.pick("Make main", "ตั้งเป็นหลัก")
                }
            }
        }
    }
}
