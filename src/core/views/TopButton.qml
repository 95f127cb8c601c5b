import QtQuick
import Tirvo.Display
import Tirvo.Look

// A round button of the top bar. Its children are laid over the face, around the face's centre.
Clip {
    property alias icon: glyph.text
    default property alias layers: face.data
    // Where the face's centre is on the stage.
    readonly property real middle: y + face.y * Viewport.zoom

    Clip {
        id: face
        // In the middle of what shows of the bar, which is less in landscape.
        y: Viewport.width > Viewport.height ? 50 : 30

        Area { x: -62.5; y: -62.5; width: 125; height: 125 }
        Box {
            x: -55
            y: -55
            width: 110
            height: 110
            radius: 55
            color: Qt.alpha(Theme.white, 0.2)

            Icon { id: glyph; anchors.centerIn: parent; size: 66; color: Theme.white }
        }
    }
}
