import QtQuick
import QtQuick.Shapes
import Tirvo.Display
import Tirvo.Look

// Twelve spokes. Frame 1 shows the first `amount` of them; frame 2 all, as a fading tail.
Clip {
    id: spinner

    property int amount: 12

    enabled: false

    component Spoke: Shape {
        id: spoke

        required property int index
        required property int shown
        required property bool turning

        rotation: index * 30
        transformOrigin: Item.TopLeft
        antialiasing: true
        opacity: turning ? index / 12 : index < shown ? 0.6 : 0

        ShapePath {
            strokeWidth: -1
            fillColor: Theme.frame === 2 ? "#999999" : "#333333"

            PathSvg { path: "M-1-12 2-12 1-5 0-5z" }
        }
    }

    Repeater {
        model: 12

        // qmllint disable unqualified
        Spoke { shown: spinner.amount; turning: spinner.frame === 2 }
    }
}
