import QtQuick
import Tirvo.Display
import Tirvo.Look

// The white ground of a QR code, around its origin. The code goes into `qrplace`.
Clip {
    id: plate

    property alias ready: ground.ready
    property real side
    property real rim: 16 // keeps the code's square corners inside the round ones

    // A picture, because a Rectangle that is turned is painted anew on every frame.
    CardArt {
        id: ground
        x: -width / 2
        y: -height / 2
        width: plate.side + 2 * plate.rim
        height: width
        art: "qr-plate.svg"

        Icon {
            anchors.centerIn: parent
            visible: holder.children.length === 0
            size: plate.side / 4
            color: "#E7E0DC"
            text: "account_balance_wallet"
        }
    }
    Clip { id: holder; objectName: "qrplace"; x: -plate.side / 2; y: -plate.side / 2 }
}
