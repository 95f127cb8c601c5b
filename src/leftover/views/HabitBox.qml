import QtQuick
import Tirvo.Display

// A habit's row: who, what and when.
Clip {
    RowPlate {}
    PersonFrame { x: 24; y: 16 }
    RowTitle { objectName: "t"; x: 165; y: 30; width: 670 }
    RowDetail { objectName: "dt"; x: 165; y: 96; width: 670 }
    RowPicture { x: 865; y: 46 }
    Area { objectName: "darea"; width: 980; height: 173 }
    RowDeleteTray { objectName: "addon"; x: 960; y: 86 }
}
