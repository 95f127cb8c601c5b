import QtQuick
import Tirvo.Look

// The chain's name, centred on x = 0.
Label {
    property int size

    x: -width / 2
    font.pixelSize: size
    font.bold: true
    text: "tirvo"
}
