import QtQuick
import Tirvo.Display
import Tirvo.Look

// A card's row: an icon, two lines and a cost.
Clip {
    RowPlate { height: 150 }
    RowPicture { x: 35; y: 35 }
    RowTitle { objectName: "txt1"; x: 145; y: 20; width: 560 }
    RowDetail { objectName: "txt2"; x: 145; y: 84; width: 560 }
    RowTitle {
        objectName: "cost"
        x: 720
        y: 43
        width: 225
        color: Theme.accent
        horizontalAlignment: Text.AlignRight
    }
}
