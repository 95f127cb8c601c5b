import QtQuick

// Shows the part `art` of what `holder` holds in its middle, as large as fits.
Item {
    id: box

    property rect art: Qt.rect(0, 0, 1, 1)

    Item {
        objectName: "holder"
        x: box.width / 2 - (box.art.x + box.art.width / 2) * scale
        y: box.height / 2 - (box.art.y + box.art.height / 2) * scale
        scale: Math.min(box.width / Math.max(1, box.art.width), box.height / Math.max(1, box.art.height))
        transformOrigin: Item.TopLeft
    }
}
