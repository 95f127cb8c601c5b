import QtQuick
import Tirvo.Display
import Tirvo.Look

// The ground of the menu buttons, from its origin upwards.
Clip {
    id: bar

    Themed {
        objectName: "inside"

        Box {
            y: -height
            width: bar.width
            height: 186
            color: Theme.surface

            Box { width: parent.width; height: 2; color: Theme.line }
        }
    }
}
