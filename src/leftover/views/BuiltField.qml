import QtQuick
import Tirvo.Look

// A text field of the text builder. Font 0 is the regular one, and any other the bold.
Entry {
    property int fontNumber
    property int size: Theme.body
    property bool centred
    property bool multiline

    objectName: "t"
    font.pixelSize: size
    font.bold: fontNumber !== 0
    maximumLength: 4000
    wrapMode: multiline ? TextInput.Wrap : TextInput.NoWrap
    horizontalAlignment: centred ? TextInput.AlignHCenter : TextInput.AlignLeft
    verticalAlignment: multiline ? TextInput.AlignTop : TextInput.AlignVCenter
}
