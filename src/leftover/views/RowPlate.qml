import QtQuick
import Tirvo.Look

// The ground of a list row.
Rectangle {
    width: 980
    height: 173
    radius: Theme.rowRadius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2
}
