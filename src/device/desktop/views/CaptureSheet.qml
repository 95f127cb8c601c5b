import QtQuick
import Tirvo.Display
import Tirvo.Look

// What the scanner and the camera share: a black screen under a bar with a cancel button.
Modal {
    id: sheet

    property color barColor: Theme.brand
    property color barTextColor: Theme.white
    readonly property int barHeight: 180

    Box {
        anchors.fill: parent
        color: Theme.shade
    }
    Box {
        width: sheet.width
        height: sheet.barHeight
        color: sheet.barColor

        SheetButton {
            objectName: "cancel"
            x: 40
            y: 30
            width: 260
            color: Qt.tint(sheet.barColor, Qt.alpha(sheet.barTextColor, 0.18))
            textColor: sheet.barTextColor
            text: Lang.pick("Cancel", "ยกเลิก")
        }
    }
}
