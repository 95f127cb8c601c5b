import QtQuick
import Tirvo.Display

// A person to choose.
Clip {
    component Aside: RowDetail {
        x: 660
        width: 180
        horizontalAlignment: Text.AlignRight
    }

    RowPlate {}
    PersonFrame { x: 24; y: 16 }
    RowTitle { objectName: "t1"; x: 165; y: 12; width: 480 }
    Aside { objectName: "t0"; y: 22 }
    RowDetail { objectName: "t2"; x: 165; y: 72; width: 480 }
    Aside { objectName: "t3"; y: 72 }
    RowDetail { objectName: "t4"; x: 165; y: 114; width: 480 }
    Aside { objectName: "t5"; y: 114 }
    RowTick { x: 905; y: 86 }
    Area { objectName: "cdarea"; width: 980; height: 173 }
    RowLight {}
}
