import QtQuick
import Tirvo.Display
import Tirvo.Look

// The panel of one step of the card registration, with its heading and its button.
Translated {
    id: step

    property int number
    property alias title: heading.text
    property alias action: face.text

    Item {
        enabled: false

        Box {
            x: -480
            width: 960
            height: 1490
            radius: Theme.cardRadius
            color: Theme.surface
            border.width: 2
            border.color: Theme.line
        }
        Label {
            id: heading
            x: -300
            y: 40
            width: 600
            height: 90
            font.pixelSize: Theme.heading
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            x: -width / 2
            y: 122
            height: 54
            color: Theme.quiet
            font.pixelSize: Theme.detail
            text: Lang.pick("Step %1 of 2", "ขั้นตอนที่ %1 จาก 2").arg(step.number)
        }
        Box { x: -106; y: 194; width: 100; height: 10; radius: 5; color: Theme.accent }
        Box {
            x: 6
            y: 194
            width: 100
            height: 10
            radius: 5
            color: step.number === 2 ? Theme.accent : Theme.line
        }
        Pill { id: face; x: -420; y: 1318; width: 840 }
    }
    Area { objectName: "darea"; x: -480; width: 960; height: 1490 }
    Highlight { objectName: "btn"; x: face.x; y: face.y; width: face.width; height: face.height }
}
