import QtQuick
import Tirvo.Display
import Tirvo.Look

// A day, a month or a year in the grid of a DateSheet.
Area {
    id: cell

    property int index: 0
    property int columns: 7
    property bool usable: true
    property bool chosen: false
    property bool current: false

    x: index % columns * width
    y: Math.floor(index / columns) * height
    width: (parent ? parent.width : 0) / columns
    height: columns === 3 ? 195 : Theme.touch
    enabled: usable

    Box {
        anchors.centerIn: parent
        width: cell.width - 12
        height: Theme.touch - 12
        radius: height / 2
        color: cell.chosen ? Theme.brand : "transparent"
        border.width: cell.current && !cell.chosen ? 3 : 0
        border.color: Theme.accent

        Label {
            objectName: "label"
            anchors.fill: parent
            color: cell.chosen ? Theme.white : cell.usable ? Theme.text : Theme.faint
            font.bold: cell.chosen
            horizontalAlignment: Text.AlignHCenter
        }
        Highlight {
            objectName: "highlight"
            color: Theme.text
        }
    }
}
