import QtQuick
import Tirvo.Display

// A waiting indicator around its origin. It turns by itself while it can be seen.
Clip {
    id: spinner

    property int size: 80
    property color color: Theme.quiet

    enabled: false

    Clip {
        frames: 48
        looping: true
        rotation: frame * 360 / frames

        Icon {
            x: -size / 2
            y: -size / 2
            size: spinner.size
            color: spinner.color
            text: "data_usage"
        }
    }
}
