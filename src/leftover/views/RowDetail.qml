import QtQuick
import Tirvo.Look

// A lesser line of a row.
Label {
    height: 44
    color: Theme.quiet
    font.pixelSize: Theme.caption
}
