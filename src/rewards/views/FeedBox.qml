import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// A child of the news list, from its top left corner. What it is depends on which of its parts the
// app gives a size: the frame `over`, the header `txt` or the dimming `black`.
Clip {
    id: box

    growing: stretch.phase > 0 || black.width > 0

    // Its phase is how far the frame has been drawn out downwards.
    Clip { id: stretch; objectName: "stretch" }

    // The frame masks the pictures. It keeps its proportions when it is widened.
    Box {
        id: over
        objectName: "over"
        height: box.width > 0 ? (box.height + stretch.phase) * width / box.width : 0
        color: Theme.line
        clip: true

        Item {
            x: -over.x

            Clip {
                objectName: "imgbg"

                Area { x: -150; y: -150; width: 300; height: 300 }
            }
            Clip {
                id: imgover
                objectName: "imgover"

                Area { objectName: "plane"; x: -150; y: -150; width: 300; height: 300; opacity: 0 }
            }
            Spinner { objectName: "loadshow"; x: imgover.x; y: imgover.y }
        }

        // A mask is a rectangle, so the page is painted back over its corners. They go before the
        // dimming behind an opening box can give that away.
        Box {
            readonly property int rounding: Theme.rowRadius * Math.max(0, 1 - stretch.phase / 300)

            anchors.fill: parent
            anchors.margins: -border.width
            visible: rounding > 0
            radius: rounding + border.width
            color: "transparent"
            border.width: Theme.rowRadius / 2
            border.color: Theme.page
        }
    }

    Clip {
        objectName: "feedover"
        visible: false

        Box {
            objectName: "bg"
            width: box.width
            color: Theme.surface
            clip: true

            Clip {
                objectName: "infor"

                TxtHeader { y: 120 }
            }
        }
    }

    Themed {
        id: txt
        objectName: "txt"
        visible: width > 0

        Area { anchors.fill: parent }
        ScreenTitle { x: 10; y: 10; textWidth: txt.width - 2 * x }
    }

    Box { id: black; objectName: "black"; visible: width > 0; color: Theme.shade }
}
