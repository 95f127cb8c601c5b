import QtQuick
import Tirvo.Look

// A text that the app fills in, found as `t.t` under a themed and a translated clip. It is centred
// and wraps within the clip's box.
Themed {
    id: block

    property alias text: label.text
    property alias color: label.color
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment
    property alias verticalAlignment: label.verticalAlignment

    Translated {
        objectName: "t"

        Label {
            id: label
            objectName: "t"
            width: block.width
            height: block.height
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
