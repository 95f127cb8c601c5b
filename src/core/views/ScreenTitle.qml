import QtQuick
import Tirvo.Display
import Tirvo.Look

// A screen's title `t.t` over its subtitle `t2.t`, from the origin to the right.
Themed {
    id: heading

    property real textWidth: 980

    Area { width: heading.textWidth; height: 170 }
    Translated {
        objectName: "t"

        Label {
            objectName: "t"
            width: heading.textWidth
            height: 110
            font.pixelSize: Theme.title
            font.bold: true
        }
    }
    Translated {
        objectName: "t2"
        y: 104

        Label { objectName: "t"; width: heading.textWidth; height: 66; color: Theme.quiet }
    }
}
