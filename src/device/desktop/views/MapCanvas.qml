import QtQuick
import Tirvo.Display
import Tirvo.Look

// The map: `tiles` and `markers` are holders, `dot` is the user and `info` a marker's window.
Layer {
    id: map

    clip: true

    Box {
        objectName: "ground"
        anchors.fill: parent
        color: Theme.line

        Item { objectName: "tiles" }
        Clip {
            objectName: "dot"

            Box { x: -52; y: -52; width: 104; height: 104; radius: 52; color: Theme.here; opacity: 0.2 }
            Box {
                x: -24; y: -24; width: 48; height: 48; radius: 24
                color: Theme.here
                border.width: 7
                border.color: Theme.white
            }
        }
    }
    Item { objectName: "markers" }
    Box {
        y: map.height - height
        width: credit.width + 2 * credit.x
        height: 48
        color: Theme.surface
        opacity: 0.85
        enabled: false

        Label {
            id: credit
            objectName: "credit"
            x: 20
            height: parent.height
            color: Theme.quiet
            font.pixelSize: Theme.caption
        }
    }
    // Stacked where the map is high enough for both, else side by side.
    readonly property bool stacked: height >= 2 * (farther.height + buttonGap + buttonMargin)

    readonly property real buttonGap: 16
    readonly property real buttonMargin: 28

    SheetButton {
        objectName: "closer"
        x: map.stacked ? farther.x : farther.x - width - map.buttonGap
        y: map.stacked ? farther.y - height - map.buttonGap : farther.y
        width: height
        color: Theme.surface
        border.width: 3
        icon: "add"
    }
    SheetButton {
        id: farther
        objectName: "farther"
        x: map.width - width - map.buttonMargin
        y: map.height - height - map.buttonMargin
        width: height
        color: Theme.surface
        border.width: 3
        icon: "remove"
    }
    Clip {
        id: info
        objectName: "info"

        // The height of the marker under it.
        property real lift: 0

        Box {
            x: -width / 2
            y: -info.lift - 22 - height / 2 - 8
            width: 36
            height: 36
            rotation: 45
            antialiasing: true
            color: Theme.surface
        }
        Box {
            x: -width / 2
            y: -info.lift - 30 - height
            width: Math.max(title.contentWidth, detail.contentWidth) + 80
            height: detail.y + (detail.text ? detail.height : 0) + 26
            radius: Theme.rowRadius
            clip: true
            color: Theme.surface

            Label {
                id: title
                objectName: "title"
                x: 40
                y: 24
                width: 640
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
            Label {
                id: detail
                objectName: "detail"
                x: title.x
                y: title.y + title.height
                width: title.width
                color: Theme.quiet
                font.pixelSize: Theme.detail
                wrapMode: Text.Wrap
                maximumLineCount: 3
            }
        }
    }
}
