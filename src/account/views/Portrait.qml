import QtQuick
import Tirvo.Display
import Tirvo.Look

// The member's round picture around its origin, with the preview of a new one over it.
Clip {
    id: portrait

    property color rim: Theme.white

    Box {
        x: -radius
        y: -radius
        width: 316
        height: 316
        radius: 158
        color: Theme.well
        border.width: 9
        border.color: portrait.rim

        Icon { anchors.centerIn: parent; size: 190; color: Theme.faint; text: "person" }
    }
    Clip { objectName: "imgplace"; x: -150; y: -150; rounding: 150 }
    Item {
        x: -150
        y: -150
        width: 300
        height: 300
        clip: true

        Item {
            x: 150
            y: 150

            Clip { objectName: "imgplacetmp" }
        }
    }
    PictureSpinner { objectName: "loadshow"; diameter: 300 }
    Highlight { objectName: "cover"; x: -150; y: -150; width: 300; height: 300 }
    Box {
        x: 70
        y: 70
        width: 88
        height: 88
        radius: 44
        color: Theme.white
        border.width: 2
        border.color: Qt.alpha(Theme.shade, 0.12)

        Icon { anchors.centerIn: parent; size: 48; color: Theme.brand; text: "photo_camera" }
    }
}
