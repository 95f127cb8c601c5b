import QtQuick
import Tirvo.Display
import Tirvo.Look

// What a list without entries shows: an icon on a disc over one line, downwards from the origin and
// centred on it.
Clip {
    property alias icon: icon.text
    property alias text: line.text

    Box {
        x: -radius
        width: 2 * radius
        height: 2 * radius
        radius: 120
        color: Theme.surface

        Icon { id: icon; anchors.centerIn: parent; size: 130; color: Theme.faint }
    }
    Label {
        id: line
        x: -width / 2
        y: 260
        width: 1000
        height: 80
        color: Theme.quiet
        horizontalAlignment: Text.AlignHCenter
    }
}
