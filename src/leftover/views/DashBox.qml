import QtQuick
import Tirvo.Display
import Tirvo.Look

// A dashboard's box. Each of its seven frames has an icon of its own.
Clip {
    id: box

    frames: 7

    RowPlate { height: 180 }
    Box { x: 30; y: 30; width: 120; height: 120; radius: 60; color: Theme.well }
    Icon {
        x: 58
        y: 58
        text: ["credit_card", "groups", "event", "star", "receipt_long", "notifications",
               "settings"][box.frame - 1]
    }
    Label { objectName: "txt"; x: 180; width: 680; height: 180; font.bold: true }
    Area { objectName: "darea"; width: 980; height: 180 }
    Clip {
        objectName: "btn"
        x: 860
        y: 30

        Icon { size: 120; font.pixelSize: 64; color: Theme.faint; text: "chevron_right" }
    }
    RowLight { height: 180 }
}
