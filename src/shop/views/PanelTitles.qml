import QtQuick
import Tirvo.Look

// A side panel's heading: a title over a quiet line. Their texts are `t.t` and `t2.t`.
Themed {
    id: titles

    property real textWidth
    property int titleSize: Theme.title
    property int lineSize: Theme.detail
    property bool titleFirst: true // whether `t` is the title, or the line

    Translated {
        objectName: titles.titleFirst ? "t" : "t2"

        Label {
            objectName: "t"
            y: 110 - height
            width: titles.textWidth
            height: titles.titleSize * 1.5
            font.pixelSize: titles.titleSize
            font.bold: true
        }
    }
    Translated {
        objectName: titles.titleFirst ? "t2" : "t"
        y: 104

        Label {
            objectName: "t"
            width: titles.textWidth
            height: 66
            color: Theme.quiet
            font.pixelSize: titles.lineSize
        }
    }
}
