pragma ComponentBehavior: Bound
import QtQuick
import Tirvo.Display
import Tirvo.Look

// What lies over the scanner's preview: four corners around the place for the code, and a hint.
Clip {
    id: finder

    property size sheet
    property alias hint: label.text

    readonly property real side: 680

    Area { width: finder.sheet.width; height: finder.sheet.height }
    Repeater {
        model: 4

        Item {
            required property int index

            x: (finder.sheet.width - width) / 2
            y: (finder.sheet.height - height) / 2
            width: finder.side
            height: finder.side
            rotation: 90 * index

            Box { width: 140; height: 14; radius: 7; color: Theme.white }
            Box { width: 14; height: 140; radius: 7; color: Theme.white }
        }
    }
    Pill {
        id: label
        x: (finder.sheet.width - width) / 2
        y: (finder.sheet.height + finder.side) / 2 + 70
        width: 900
        color: Qt.alpha(Theme.shade, 0.55)
        textSize: Theme.detail
    }
}
