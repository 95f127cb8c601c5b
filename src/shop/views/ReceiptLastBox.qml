import QtQuick
import Tirvo.Display

// A payment of a receipt.
Clip {
    property alias caption: name.text

    ReceiptText { id: name; objectName: "t1"; width: 690 }
    ReceiptText { objectName: "t2"; x: 700; width: 200; horizontalAlignment: Text.AlignRight }
}
