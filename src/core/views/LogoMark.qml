import QtQuick
import Tirvo.Display
import Tirvo.Look

// The chain's mark, which grows and turns into place around its origin over forty frames.
Clip {
    id: mark

    readonly property real grown: 1 - Math.pow(1 - Math.min(1, (frame - 1) / 39), 4)

    Box {
        x: -width / 2
        y: -height / 2
        width: 260
        height: 260
        radius: 76
        color: Theme.brand
        scale: mark.grown
        rotation: -90 * (1 - mark.grown)
        antialiasing: true

        Icon { anchors.centerIn: parent; size: 160; color: Theme.white; text: "local_mall" }
    }
}
