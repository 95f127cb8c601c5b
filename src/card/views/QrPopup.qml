import QtQuick
import Tirvo.Core
import Tirvo.Look

PopupFrame {
    panelTop: -500
    middleHeight: 840

    QrPlate { y: -105; side: 700; rim: 10 }
    Caption {
        objectName: "subtxt"
        x: -460
        y: 262
        width: 920
        height: 90
        color: Theme.quiet
        font.pixelSize: Theme.detail
    }
}
