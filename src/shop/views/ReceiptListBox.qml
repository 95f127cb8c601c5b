import QtQuick
import Tirvo.Display
import Tirvo.Look

// An item of a receipt.
Clip {
    ReceiptText { objectName: "t1"; width: 216; color: Theme.quiet }
    ReceiptText { objectName: "t2"; x: 232; width: 424 }
    ReceiptText { objectName: "t3"; x: 664; width: 76; horizontalAlignment: Text.AlignRight }
    ReceiptText { objectName: "t4"; x: 752; width: 148; horizontalAlignment: Text.AlignRight }
}
