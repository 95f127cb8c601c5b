import QtQuick
import Tirvo.Display
import Tirvo.Look

// A layer that dims the whole stage and lies above the map and the web view. Its phase runs from
// 0 to 1 as it enters; it can be read and pressed from its first frame.
Layer {
    id: modal

    z: 1

    Box {
        objectName: "scrim"
        anchors.fill: parent
        color: Theme.shade
        opacity: 0.3 + 0.3 * modal.phase
    }
}
