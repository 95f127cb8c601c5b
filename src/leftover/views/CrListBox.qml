import QtQuick
import Tirvo.Display
import Tirvo.Look

// A person's row in the class roll.
Clip {
    Box { x: 170; y: 146; width: 775; height: 2; color: Theme.line }
    RowTitle { objectName: "t1"; x: 170; y: 2; width: 570; height: 58 }
    RowDetail { objectName: "t2"; x: 755; y: 10; width: 190; horizontalAlignment: Text.AlignRight }
    RowDetail { objectName: "t3"; x: 170; y: 57; width: 570 }
    RowDetail { objectName: "t4"; x: 755; y: 57; width: 190; horizontalAlignment: Text.AlignRight }
    RowDetail { objectName: "t5"; x: 170; y: 98; width: 775 }
    Area { objectName: "cdarea"; width: 980; height: 149 }
    PersonFrame { x: 30; y: 2 }
    RowActionTray { objectName: "addon"; x: 960; y: 73 }
}
