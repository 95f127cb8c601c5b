import QtQuick
import Tirvo.Display
import Tirvo.Look

// The ground of a group of settings.
Box {
    x: -width / 2
    width: 960
    radius: Theme.rowRadius
    color: Theme.surface
    border.width: 2
    border.color: Theme.line
}
