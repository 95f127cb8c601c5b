import QtQuick
import Tirvo.Display

// A person, over the habit that is summed up for them.
Clip {
    RowPlate { height: 470 }
    PersonFrame { x: 24; y: 20 }
    RowTitle { objectName: "t1"; x: 165; y: 16; width: 780 }
    RowDetail { objectName: "t2"; x: 165; y: 78; width: 780 }
    RowDetail { objectName: "t3"; x: 165; y: 120; width: 780 }
    PopHabitBox { objectName: "box"; x: 20; y: 180; span: 940 }
    Area { objectName: "cdarea"; width: 980; height: 470 }
    RowLight { height: 470 }
    RowDeleteTray { objectName: "addon"; x: 960; y: 90 }
}
