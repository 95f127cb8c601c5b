import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// The app lays the web page between the two lines.
PopupFrame {
    panelTop: -390
    middleHeight: 700
    closable: false

    Caption {
        objectName: "maintxt"
        x: -450
        y: -380
        width: 900
        height: 112
        font.pixelSize: Theme.heading
        font.bold: true
    }
    Box { x: -490; y: -262; width: 980; height: 2; color: Theme.line }
    Box { x: -490; y: 220; width: 980; height: 2; color: Theme.line }
    Translated {
        objectName: "txt"

        Pill { id: face; x: -330; y: 248; width: 660; text: Lang.pick("Accept", "ยอมรับ") }
    }
    Highlight { objectName: "btn"; x: face.x; y: face.y; width: face.width; height: face.height }
}
