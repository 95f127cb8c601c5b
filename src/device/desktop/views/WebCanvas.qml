import QtQuick
import Tirvo.Display
import Tirvo.Look

// A web page. `paragraphs` holds its WebParagraphs.
Layer {
    id: page

    property bool opaque: false

    Box {
        anchors.fill: parent
        visible: page.opaque
        color: Theme.surface
    }
    ScrollBox {
        anchors.fill: parent
        extent: paragraphs.height

        Item {
            id: paragraphs
            objectName: "paragraphs"
            x: Theme.margin
            width: page.width - 2 * x
        }
    }
}
