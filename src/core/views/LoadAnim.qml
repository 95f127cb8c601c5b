import QtQuick
import Tirvo.Display
import Tirvo.Look

// Twelve spokes. Frame 1 shows the first `amount` of them; frame 2 all, as a fading tail.
Clip {
    id: spinner

    property int amount: 12

    enabled: false

    // Not a Shape, which crashes the software renderer once it has left the window and come back.
    component Spoke: Item {
        required property int index
        required property int shown
        required property bool turning

        rotation: index * 30
        opacity: turning ? index / 12 : index < shown ? 0.6 : 0

        Image {
            x: -2
            y: -13
            width: 5
            height: 9
            source: Theme.frame === 2 ? "spoke-dark.svg" : "spoke-light.svg"
        }
    }

    Repeater {
        model: 12

        // qmllint disable unqualified
        Spoke { shown: spinner.amount; turning: spinner.frame === 2 }
    }
}
