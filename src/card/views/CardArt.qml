import QtQuick
import Tirvo.Look

// A drawing, as large as the card unless it is given a size. It is turned into just the pixels that
// the window shows, and holds those only while it is ready.
Image {
    property url art
    property bool ready: visible

    width: 960
    height: 1400
    sourceSize.width: width * Viewport.windowZoom
    sourceSize.height: height * Viewport.windowZoom
    source: ready && Viewport.windowZoom > 0 ? art : ""
}
