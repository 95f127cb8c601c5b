import QtQuick
import Tirvo.Display
import Tirvo.Look

// A quantity that unfolds to the left into a minus and a plus button. Frame 1 is closed and frame
// 30 open; the frames between open it, and those after close it.
Clip {
    id: stepper

    readonly property real unfolded: frame <= 30 ? 1 - Math.pow(1 - (frame - 1) / 29, 4)
                                                 : Math.pow(1 - (frame - 30) / 21, 4)
    readonly property real reach: 200 * unfolded
    readonly property real closedX: -24

    component Sign: Icon { y: -26; size: 52 }
    component Key: Highlight { y: -60; width: Theme.touch; height: Theme.touch }

    frames: 50

    Item {
        enabled: false

        Box {
            x: stepper.closedX - stepper.reach
            y: -46
            width: Theme.touch + stepper.reach
            height: 92
            radius: 46
            color: Theme.surface
            border.width: 3
            border.color: Theme.blend(Theme.line, Theme.accent, stepper.unfolded)
        }
        Item {
            x: stepper.closedX + 34
            opacity: stepper.unfolded
            visible: stepper.frame > 1

            Sign { objectName: "m1"; x: -stepper.reach; text: "remove" }
            Sign { objectName: "m2"; text: "add" }
        }
        Themed {
            objectName: "t"
            x: stepper.closedX - stepper.reach / 2

            Label {
                objectName: "txt"
                x: 14
                y: -46
                width: 92
                height: 92
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    // The number between the two buttons belongs to both, and never to the row behind it.
    Key {
        objectName: "b1"
        x: stepper.closedX - stepper.reach
        width: Theme.touch + stepper.reach / 5
        visible: stepper.frame > 1
    }
    Key {
        objectName: "b"
        x: stepper.closedX - stepper.reach / 5
        width: Theme.touch + stepper.reach / 5
    }
}
