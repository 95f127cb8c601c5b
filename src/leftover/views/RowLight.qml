import QtQuick
import Tirvo.Look

// The highlight `l` over a row. Presses pass through it.
Highlight {
    objectName: "l"
    width: 980
    height: 173
    radius: Theme.rowRadius
    enabled: false
}
