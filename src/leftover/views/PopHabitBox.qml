import QtQuick
import Tirvo.Display

// A habit's row with its banner.
Clip {
    id: row

    property real span: 980

    RowPlate { width: row.span; height: 270 }
    RowTitle { objectName: "t1"; x: 35; y: 18; width: row.span - 70 }
    RowDetail { objectName: "t2"; x: 35; y: 82; width: row.span - 70 }
    RowPicture { x: 35; y: 140; width: 744; height: 98 }
    Area { objectName: "cdarea"; width: row.span; height: 270 }
    RowLight { width: row.span; height: 270 }
    RowDeleteTray { objectName: "addon"; x: row.span - 20; y: 189 }
}
