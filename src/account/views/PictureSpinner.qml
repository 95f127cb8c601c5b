import QtQuick
import Tirvo.Display
import Tirvo.Look

// A spinner on a dark disc, so that it shows over any picture.
Clip {
    id: waiting

    property int diameter

    enabled: false

    Box {
        x: -radius
        y: -radius
        width: waiting.diameter
        height: waiting.diameter
        radius: waiting.diameter / 2
        color: Qt.alpha(Theme.shade, 0.35)
    }
    Spinner { size: Math.min(96, waiting.diameter / 2); color: Theme.white }
}
