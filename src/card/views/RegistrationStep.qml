import QtQuick
import Tirvo.Display
import Tirvo.Look

// The panel of one step of the card registration, with its heading and its button.
Translated {
    id: step

    property int number
    property alias title: heading.text
    property alias action: face.text

    property real boxWidth: 960
    property real boxHeight: 1490
    /// The middle of the heading, which stands above the button's column unless told otherwise.
    property real headX: 0
    /// The heading on one line: the title at the left, the step and its marks at the right.
    property bool compact: false
    property real actionX: -420
    property real actionY: 1318

    Item {
        enabled: false

        Box {
            x: -step.boxWidth / 2
            width: step.boxWidth
            height: step.boxHeight
            radius: Theme.cardRadius
            color: Theme.surface
            border.width: 2
            border.color: Theme.line
        }
        Label {
            id: heading
            x: step.compact ? -step.boxWidth / 2 + 30 : step.headX - 300
            y: step.compact ? 16 : 40
            width: step.compact ? step.boxWidth / 2 : 600
            height: 90
            font.pixelSize: Theme.heading
            font.bold: true
            horizontalAlignment: step.compact ? Text.AlignLeft : Text.AlignHCenter
        }
        Label {
            x: step.compact ? marks.x - 32 - width : step.headX - width / 2
            y: step.compact ? heading.y + (heading.height - height) / 2 : 122
            height: 54
            color: Theme.quiet
            font.pixelSize: Theme.detail
            text: Lang.pick("Step %1 of 2", "ขั้นตอนที่ %1 จาก 2").arg(step.number)
        }
        Item {
            id: marks

            x: step.compact ? step.boxWidth / 2 - 30 - width : step.headX - 106
            y: step.compact ? heading.y + (heading.height - height) / 2 : 194
            width: 212
            height: 10

            Box { width: 100; height: 10; radius: 5; color: Theme.accent }
            Box {
                x: 112
                width: 100
                height: 10
                radius: 5
                color: step.number === 2 ? Theme.accent : Theme.line
            }
        }
        Pill { id: face; x: step.actionX; y: step.actionY; width: 840 }
    }
    Area { objectName: "darea"; x: -step.boxWidth / 2; width: step.boxWidth; height: step.boxHeight }
    Highlight { objectName: "btn"; x: face.x; y: face.y; width: face.width; height: face.height }
}
