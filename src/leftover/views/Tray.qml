import QtQuick
import Tirvo.Display
import Tirvo.Look

// Buttons that slide in from the right, to the left of the origin: open on frame 34, and closed
// again on the last.
Clip {
    id: tray

    property real reach
    default property alias buttons: drawer.data
    readonly property real opened: frame <= 34 ? 1 - Math.pow((34 - frame) / 33, 5)
                                               : Math.pow((60 - frame) / 26, 5)

    frames: 60
    children: Item {
        x: -width
        y: -height / 2
        width: tray.reach
        height: Theme.touch
        clip: true
        visible: tray.opened > 0

        Item { id: drawer; x: tray.reach * (1 - tray.opened) }
    }
}
