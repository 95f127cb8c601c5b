import QtQuick
import Tirvo.Display
import Tirvo.Look

// A class roll: the day in both languages and a calendar button, over the rows.
Clip {
    Box { width: 980; height: 123; radius: Theme.rowRadius; color: Theme.brand }
    Box { y: 60; width: 980; height: 63; color: Theme.brand }
    RowTitle { objectName: "t1"; x: 35; y: 8; width: 800; color: Theme.white }
    RowDetail { objectName: "t2"; x: 35; y: 68; width: 800; color: Theme.white }
    Area { objectName: "darea"; width: 980; height: 123 }
    Icon {
        objectName: "calbtn"
        x: 845
        size: 123
        font.pixelSize: 64
        color: Theme.white
        text: "event"
    }

    Box { objectName: "bg"; y: 123; width: 980; height: 4; color: Theme.surface }
    Item {
        objectName: "bglast"
        y: 127
        width: 980
        height: 20
        clip: true

        Box { y: -20; width: 980; height: 40; radius: 20; color: Theme.surface }
    }
    Clip { objectName: "boxplace"; y: 127; culling: true }
}
