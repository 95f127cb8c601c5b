import QtQuick
import Tirvo.Display

// The face of a button. Lay a Highlight over it to take the press.
Box {
    property alias text: label.text
    property alias textColor: label.color
    property alias textSize: label.font.pixelSize

    height: Theme.buttonHeight
    radius: height / 2
    color: Theme.brand

    Label {
        id: label
        anchors.fill: parent
        anchors.leftMargin: parent.radius / 2
        anchors.rightMargin: parent.radius / 2
        color: Theme.white
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.caption
        horizontalAlignment: Text.AlignHCenter
    }
}
