import QtQuick
import Tirvo.Display
import Tirvo.Look

// A window onto content that may be taller, with a thumb that shows where it stands.
Area {
    id: box

    default property alias content: roll.data
    property real extent: 0
    property real offset: 0
    readonly property real shownOffset: Math.max(0, Math.min(offset, extent - height))

    objectName: "scroll"
    clip: true
    children: [
        Item {
            id: roll
            y: -box.shownOffset
            width: box.width
        },
        Box {
            visible: box.extent > box.height + 1
            x: box.width - 22
            y: visible ? (box.height - height) * box.shownOffset / (box.extent - box.height) : 0
            width: 10
            height: visible ? Math.max(60, box.height * box.height / box.extent) : 0
            radius: 5
            color: Theme.faint
        }
    ]
}
