import QtQuick
import Tirvo.Display
import Tirvo.Look

// The ground of a list row.
Box {
    width: 980
    height: 173
    radius: Theme.rowRadius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2
}
