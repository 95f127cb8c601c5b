import QtQuick
import Tirvo.Display

// A habit to choose, with two banners.
Clip {
    RowPlate { height: 380 }
    RowTitle { objectName: "t1"; x: 35; y: 18; width: 744 }
    RowDetail { objectName: "t2"; x: 35; y: 82; width: 744 }
    RowPicture { x: 35; y: 140; width: 744; height: 98 }
    RowPicture { name: "imgplace2"; x: 35; y: 250; width: 744; height: 98 }
    RowTick { x: 880; y: 190 }
    Area { objectName: "cdarea"; width: 980; height: 380 }
    RowLight { height: 380 }
}
