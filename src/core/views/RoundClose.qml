import QtQuick
import Tirvo.Display
import Tirvo.Look

// A round close button around its origin.
Themed {
    Area { x: -70; y: -70; width: 140; height: 140 }
    Themed {
        objectName: "inside"

        Box {
            x: -58
            y: -58
            width: 116
            height: 116
            radius: 58
            color: Theme.text
            border.width: 6
            border.color: Theme.surface

            Icon { anchors.centerIn: parent; size: 58; color: Theme.surface; text: "close" }
        }
    }
}
