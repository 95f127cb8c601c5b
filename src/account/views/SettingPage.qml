import QtQuick
import Tirvo.Display
import Tirvo.Look

// A sub-page of the settings, which covers the rows while it is at x = 0. Its children go `inside`,
// under the drag area.
Translated {
    id: page

    property alias title: heading.text
    default property alias content: inside.data
    property alias buttons: front.data

    Themed {
        id: inside
        objectName: "inside"

        Box { x: -480; width: 960; height: page.height; color: Theme.page }
        Box {
            x: -480
            y: 12
            width: 112
            height: 112
            radius: 56
            color: Theme.surface

            Icon { anchors.centerIn: parent; size: 60; color: Theme.text; text: "arrow_back" }
        }
        Label {
            id: heading
            x: -332
            y: 8
            width: 812
            height: 120
            font.pixelSize: Theme.heading
            font.bold: true
        }
    }
    Area { objectName: "darea"; x: -480; width: 960; height: page.height }
    Highlight { objectName: "backbtn"; x: -480; y: 8; width: Theme.touch; height: Theme.touch }
    Clip { id: front }
}
