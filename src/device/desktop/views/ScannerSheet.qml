import QtQuick
import Tirvo.Display
import Tirvo.Look

// The scanner: the camera's picture under the app's guide and, while `manual`, the other ways to
// give a code.
CaptureSheet {
    id: sheet

    property bool manual: false
    // Whether the picture chosen last held no code.
    property bool missed: false
    readonly property bool wide: width > height

    Fitted {
        id: preview
        objectName: "preview"
        y: sheet.barHeight
        width: sheet.manual && sheet.wide ? panel.x : sheet.width
        height: (sheet.manual && !sheet.wide ? panel.y : sheet.height) - y
    }
    Fitted {
        objectName: "guide"
        anchors.fill: preview
    }
    Box {
        id: panel
        visible: sheet.manual
        x: sheet.wide ? sheet.width - width - 40 : (sheet.width - width) / 2
        y: sheet.wide ? (sheet.height + sheet.barHeight - height) / 2 : sheet.height - height - 40
        width: 1000
        height: 560
        radius: Theme.panelRadius
        color: Theme.surface

        SheetTitle {
            x: 56
            y: 48
            width: 888
            text: sheet.missed ? Lang.pick("No code in that picture", "ไม่พบรหัสในรูปภาพนี้")
                               : Lang.pick("No camera", "ไม่พบกล้อง")
            color: sheet.missed ? Theme.accent : Theme.text
        }
        Label {
            x: 56
            y: 128
            width: 888
            height: 64
            text: Lang.pick("Choose a picture of the code, or type it.", "เลือกรูปภาพของรหัส หรือพิมพ์รหัส")
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
        }
        SheetButton {
            objectName: "choose"
            x: 56
            y: 236
            width: 888
            style: SheetButton.Positive
            text: Lang.pick("Choose a picture", "เลือกรูปภาพ")
        }
        Box {
            x: 56
            y: 384
            width: 748
            height: Theme.touch
            radius: height / 2
            color: Theme.well

            Label {
                anchors.fill: entry
                visible: entry.text === ""
                text: Lang.pick("Type a code", "พิมพ์รหัส")
                color: Theme.quiet
            }
            Entry {
                id: entry
                objectName: "entry"
                x: 48
                width: parent.width - 2 * x
            }
        }
        SheetButton {
            objectName: "submit"
            x: 824
            y: 384
            width: height
            style: SheetButton.Positive
            icon: "arrow_forward"
            usable: entry.text.trim() !== ""
        }
    }
}
