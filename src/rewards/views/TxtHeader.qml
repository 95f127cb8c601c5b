import QtQuick
import Tirvo.Display
import Tirvo.Look

// The captions of an open news box, across the stage.
Themed {
    id: captions

    readonly property real textWidth: Viewport.width - 2 * Theme.margin
    // High enough for the title to clear the bottom bar in landscape.
    readonly property real textTop: -54

    x: Theme.margin

    Box { y: -76; width: 120; height: 12; radius: 6; color: Theme.accent }
    Translated {
        objectName: "t"
        y: captions.textTop

        Label {
            id: title
            objectName: "t"
            width: captions.textWidth
            wrapMode: Text.Wrap
            maximumLineCount: 3
            font.pixelSize: Theme.title
            font.bold: true
        }
    }
    Translated {
        objectName: "t2"
        y: captions.textTop + title.height + 16

        Label {
            objectName: "t"
            width: captions.textWidth
            wrapMode: Text.Wrap
            maximumLineCount: 16
            color: Theme.quiet
        }
    }
}
