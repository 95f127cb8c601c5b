import QtQuick
import Tirvo.Display

// A person's row.
Clip {
    RowPlate {}
    PersonFrame { x: 24; y: 16 }
    RowTitle { objectName: "t1"; x: 165; y: 30; width: 780 }
    RowDetail { objectName: "t2"; x: 165; y: 96; width: 780 }
    Area { objectName: "cdarea"; width: 980; height: 173 }
    RowLight {}
    RowDeleteTray { objectName: "addon"; x: 960; y: 86 }
}
