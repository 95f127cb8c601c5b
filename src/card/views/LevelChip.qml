import QtQuick
import Tirvo.Display
import Tirvo.Look

// A level's emblem and name, white on a pill that is as wide as they need.
Box {
    id: chip

    property string name
    property alias emblem: icon.text

    width: label.x + label.width + 30
    height: 76
    radius: height / 2
    color: "#38000000"
    border.width: 2
    border.color: "#59FFFFFF"

    Icon { id: icon; x: 24; y: 18; size: 40; color: Theme.white }
    Label {
        id: label
        x: 76
        height: parent.height
        color: Theme.white
        font.pixelSize: Theme.caption
        font.bold: true
        font.letterSpacing: 3
        text: chip.name.toUpperCase()
    }
}
