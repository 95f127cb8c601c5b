import QtQuick
import Tirvo.Display
import Tirvo.Look

// The mark `se` of a row that can be chosen, around its origin. Frame 2 is chosen.
Clip {
    id: tick

    objectName: "se"
    enabled: false

    Icon {
        x: -size / 2
        y: -size / 2
        color: tick.frame === 2 ? Theme.chosen : Theme.faint
        text: tick.frame === 2 ? "check_circle" : "radio_button_unchecked"
    }
}
