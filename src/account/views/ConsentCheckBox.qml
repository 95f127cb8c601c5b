import QtQuick
import Tirvo.Display
import Tirvo.Look

// Frame 1 is empty, frame 2 ticked.
Clip {
    id: box

    Box {
        width: 56
        height: 56
        radius: 16
        color: box.frame === 2 ? Theme.brand : Theme.quiet

        Icon { anchors.centerIn: parent; size: 46; color: Theme.white; text: "check" }
    }
    Themed {
        objectName: "cover"
        visible: box.frame === 1

        Box { x: 4; y: 4; width: 48; height: 48; radius: 12; color: Theme.surface }
    }
}
