import QtQuick
import Tirvo.Display
import Tirvo.Look

// A switch that ends at its origin. The app slides the knob `btn` and fades `activebg`.
Clip {
    component Track: Box {
        x: -width
        y: -height / 2
        width: 160
        height: 82
        radius: 41
    }

    Themed {
        objectName: "bg"

        Track { color: Theme.faint }
    }
    Themed {
        objectName: "activebg"
        opacity: 0

        Track { color: Theme.chosen }
    }
    Themed {
        objectName: "btn"
        x: -119

        Box { x: -33; y: -33; width: 66; height: 66; radius: 33; color: Theme.white }
    }
    Area { objectName: "btnarea"; x: -190; y: -65; width: 220; height: 130 }
}
