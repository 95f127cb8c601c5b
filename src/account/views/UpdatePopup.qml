import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

PopupFrame {
    Box {
        x: -width / 2
        y: -200
        width: 160
        height: 160
        radius: 80
        color: Theme.well

        Icon { anchors.centerIn: parent; size: 92; text: "system_update" }
    }
    Caption {
        objectName: "maintxt"
        x: -440
        y: -25
        width: 880
        height: 190
        font.pixelSize: Theme.heading
        font.bold: true
    }
    Translated {
        objectName: "txt"

        Pill { id: face; x: -330; y: 195; width: 660; text: Lang.pick("Update", "อัพเดท") }
    }
    Highlight { objectName: "btn"; x: face.x; y: face.y; width: face.width; height: face.height }
}
