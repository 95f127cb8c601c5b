import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// One place in the grid of badges, around the centre of its medal.
Clip {
    component Disc: Box {
        x: -104
        y: -104
        width: 208
        height: 208
        radius: 104
        color: Theme.surface
        border.width: 3
        border.color: Theme.line
    }

    Area { x: -170; y: -120; width: 340; height: 300 }

    Themed {
        objectName: "inside"

        Disc {}
    }
    Themed {
        objectName: "ntxt"

        Label {
            objectName: "t"
            x: -90
            y: -40
            width: 180
            height: 80
            color: Theme.quiet
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Disc {
        objectName: "loadshow"
        color: Theme.noticeTint
        border.color: Theme.warm

        Icon { anchors.centerIn: parent; size: 96; color: Theme.warm; text: "hourglass_empty" }
    }
    // The picture reaches into the rows above and below, whose presses it must not take.
    Clip { objectName: "imgover"; x: -167; y: -90; enabled: false }
    Caption {
        objectName: "subt"
        x: -165
        y: 114
        width: 330
        height: 66
        font.pixelSize: Theme.detail
    }
}
