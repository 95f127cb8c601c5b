import QtQuick
import Tirvo.Display

// What takes the press on a button: unseen at rest, and dimming the face while the app raises its
// alpha. It covers its parent unless it is given a place.
Box {
    width: parent.width
    height: parent.height
    radius: Math.min(width, height) / 2
    color: Theme.shade
    opacity: 0
}
