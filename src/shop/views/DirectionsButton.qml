import QtQuick
import Tirvo.Display
import Tirvo.Look

// Opens the way to a branch. Its `bg` is off on frame 1 and on on frame 2.
Clip {
    id: button

    property alias face: bg.frame
    property real size: 112

    Clip {
        id: bg
        objectName: "bg"

        Box {
            width: button.size
            height: button.size
            radius: 32
            color: bg.frame === 2 ? Theme.brand : Theme.line

            Icon {
                anchors.centerIn: parent
                size: 60
                color: bg.frame === 2 ? Theme.white : Theme.faint
                text: "directions"
            }
        }
    }
    Highlight {
        objectName: "l"
        width: button.size
        height: button.size
        radius: 32
        opacity: 0.3
        visible: false
    }
}
