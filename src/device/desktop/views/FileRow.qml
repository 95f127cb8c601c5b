import QtQuick
import Tirvo.Display
import Tirvo.Look

// A folder or a picture in a FileSheet.
Area {
    id: row

    property int index: 0
    property bool folder: false

    y: index * height
    width: parent ? parent.width : 0
    height: 136

    Box {
        x: 16
        y: 8
        width: 120
        height: 120
        radius: 24
        color: Theme.well

        Icon {
            anchors.centerIn: parent
            visible: thumbnail.children.length === 0
            text: row.folder ? "folder" : "image"
            color: row.folder ? Theme.accent : Theme.faint
        }
        Item {
            id: thumbnail
            objectName: "thumbnail"
            anchors.fill: parent
            anchors.margins: 8
        }
    }
    Label {
        objectName: "label"
        x: 168
        width: row.width - x - 16
        height: row.height
        elide: Text.ElideMiddle
    }
    Highlight {
        objectName: "highlight"
        radius: 32
        color: Theme.text
    }
}
