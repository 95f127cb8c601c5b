import QtQuick
import Tirvo.Display
import Tirvo.Look

// A label of the text builder, as wide as its text until it is given a width. Font 0 is the regular
// one, and any other the bold.
Label {
    id: label

    property int fontNumber
    property int size: Theme.body
    property bool centred
    property bool bordered

    objectName: "t"
    font.pixelSize: size
    font.bold: fontNumber !== 0
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft

    Box {
        anchors.fill: parent
        visible: label.bordered
        color: "transparent"
        border.color: label.color
        border.width: 2
    }
}
