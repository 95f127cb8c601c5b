import QtQuick
import Tirvo.Display
import Tirvo.Look

// The surface of a Modal: in its middle, or docked at its foot. One that is too tall shrinks.
Box {
    required property Modal modal
    property bool docked: false
    readonly property int padding: 56
    readonly property int gap: 40
    readonly property real tallest: modal.height - 2 * gap

    x: (modal.width - width) / 2
    y: docked ? modal.height - height - gap * modal.phase : (modal.height - height) / 2
    width: docked ? 1000 : 920
    scale: Math.min(1, tallest / height) * (docked ? 1 : 0.94 + 0.06 * modal.phase)
    radius: Theme.panelRadius
    color: Theme.surface
}
