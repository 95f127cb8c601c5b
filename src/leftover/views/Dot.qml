import QtQuick
import Tirvo.Display
import Tirvo.Look

// A page of the carousel. Frame 2 marks the current one.
Clip {
    id: dot

    Box {
        x: -width / 2
        y: -height / 2
        width: 17
        height: 17
        radius: width / 2
        color: dot.frame === 2 ? Theme.accent : Theme.faint
    }
}
