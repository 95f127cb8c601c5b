import QtQuick
import Tirvo.Look

// Browses folders for a picture. `rows` holds FileRows, of which there are `count` in all.
Modal {
    id: sheet

    property int count: 0

    SheetPanel {
        id: panel
        modal: sheet
        docked: true
        height: Math.min(tallest, 1900)

        SheetButton {
            objectName: "up"
            x: panel.padding
            y: panel.padding
            width: height
            icon: "arrow_upward"
        }
        SheetTitle {
            id: title
            x: 208
            y: 44
            width: panel.width - x - panel.padding
            text: Lang.pick("Choose a picture", "เลือกรูปภาพ")
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            objectName: "folder"
            x: title.x
            y: 124
            width: title.width
            color: Theme.quiet
            font.pixelSize: Theme.detail
            elide: Text.ElideLeft
        }
        ScrollBox {
            id: scroll
            y: 208
            width: panel.width
            height: cancel.y - 20 - y
            extent: sheet.count * 136

            Item {
                objectName: "rows"
                x: 40
                width: panel.width - 2 * x
            }
        }
        Label {
            anchors.fill: scroll
            visible: sheet.count === 0
            text: Lang.pick("No pictures in this folder", "ไม่มีรูปภาพในโฟลเดอร์นี้")
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
        }
        SheetButton {
            id: cancel
            objectName: "cancel"
            x: panel.padding
            y: panel.height - height - panel.padding
            width: panel.width - 2 * x
            style: SheetButton.Cancel
            text: Lang.pick("Cancel", "ยกเลิก")
        }
    }
}
