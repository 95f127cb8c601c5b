import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

PopupFrame {
    panelTop: -500
    middleHeight: 840

    // One of the four amounts, under the mark that shows it chosen.
    component Preset: Pill {
        property alias name: mark.objectName

        width: 418
        height: Theme.touch
        color: Theme.well
        textColor: Theme.text
        textSize: Theme.heading

        Highlight { id: mark; color: "#1AF74555"; border.width: 5; border.color: Theme.chosen }
    }

    Caption {
        objectName: "maintxt"
        x: -430
        y: -456
        width: 860
        height: 90
        font.pixelSize: Theme.heading
        font.bold: true
    }
    Caption { objectName: "subtxt"; x: -430; y: -370; width: 860; height: 70; color: Theme.quiet }

    Preset { name: "b1"; x: -430; y: -260; text: "฿100" }
    Preset { name: "b2"; x: 12; y: -260; text: "฿500" }
    Preset { name: "b3"; x: -430; y: -116; text: "฿1,000" }
    Preset { name: "b4"; x: 12; y: -116; text: "฿5,000" }

    Box {
        x: -430
        y: 44
        width: 860
        height: 140
        radius: Theme.rowRadius
        color: "transparent"
        border.width: 3
        border.color: amount.activeFocus ? Theme.accent : Theme.line
    }
    Entry {
        id: amount
        objectName: "t"
        x: -410
        y: 44
        width: 820
        height: 140
        font.pixelSize: Theme.title
        font.bold: true
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }
    Translated {
        objectName: "covertxt"
        enabled: false

        Label {
            x: amount.x
            y: amount.y
            width: amount.width
            height: amount.height
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
            text: Lang.pick("Other amount (100 to 50,000)", "ระบุจำนวนอื่น (100 ถึง 50,000)")
        }
    }
    Translated {
        objectName: "btxt"

        Pill {
            x: -430
            y: 226
            width: 860
            height: 84
            color: Theme.noticeTint
            textColor: Theme.notice
            textSize: Theme.detail
            text: Lang.pick("Topping up in the app is not available yet", "ยังไม่เปิดให้เติมเงินผ่านแอป")
        }
    }
}
