import QtQuick
import Tirvo.Display

// Something that the phone shows above the app. Inside, it is laid out in design pixels, which
// shrink on a stage that is narrower than the design.
Clip {
    // In stage pixels; the whole stage unless it is set.
    property rect place: Qt.rect(0, 0, stageSize.width, stageSize.height)
    readonly property size stageSize: parent ? Qt.size(parent.width, parent.height) : Qt.size(1080, 2160)

    x: place.x
    y: place.y
    width: place.width / scale
    height: place.height / scale
    scale: Math.min(1, stageSize.width / 1080, stageSize.height / 1080)
    transformOrigin: Item.TopLeft
}
