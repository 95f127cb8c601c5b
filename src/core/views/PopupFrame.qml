import QtQuick
import Tirvo.Display
import Tirvo.Look

// The panel of a pop-up, centred on x = 0, with the close button on its lower edge.
Clip {
    id: popup

    property real panelTop: -260
    property real middleHeight: 600
    property real panelWidth: 980
    property bool closable: true
    property alias closeLayers: closeButton.data // laid over the close button

    readonly property real rim: 40 // the height of the top and the bottom piece
    readonly property real panelBottom: panelTop + rim + middleHeight + rim

    component Piece: Box {
        x: -width / 2
        height: 2 * Theme.panelRadius
        radius: Theme.panelRadius
        color: Theme.surface
    }

    Themed {
        objectName: "bg1"
        y: popup.panelTop

        Piece { width: popup.panelWidth }
    }
    Themed {
        objectName: "bg2"
        y: popup.panelTop + popup.rim

        Piece {
            y: Theme.panelRadius - popup.rim
            width: popup.panelWidth
            height: popup.middleHeight - 2 * y
            radius: 0
        }
    }
    Themed {
        objectName: "bg3"
        y: popup.panelBottom - popup.rim

        Piece { y: popup.rim - height; width: popup.panelWidth }
    }

    RoundClose {
        id: closeButton
        objectName: "closebtn"
        y: popup.panelBottom - 3
        z: 1
        visible: popup.closable
    }
}
