import QtQuick
import Tirvo.Display
import Tirvo.Look

// The frame of one answer in the card registration, under its caption. It takes no press itself.
Item {
    id: slot

    property alias caption: label.text
    property alias icon: symbol.text
    property bool lit: false

    width: 840
    height: Theme.touch

    Box {
        anchors.fill: parent
        enabled: false
        radius: 32
        color: Theme.well
        border.width: slot.lit ? 3 : 0
        border.color: Theme.accent

        Label { id: label; x: 8; y: -60; height: 56; color: Theme.quiet; font.pixelSize: Theme.detail }
        Icon { id: symbol; x: slot.width - 80; y: 34; size: 52; color: Theme.quiet }
    }
}
