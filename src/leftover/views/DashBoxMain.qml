import QtQuick
import Tirvo.Display
import Tirvo.Look

// The carousel of linked cards, around x 0.
Clip {
    component Line: Label {
        x: -width / 2
        width: 845
        height: 64
        horizontalAlignment: Text.AlignHCenter
    }

    Area { objectName: "darea"; x: -540; width: 1080; height: 960 }
    Line {
        objectName: "txt1"
        y: 20
        height: 90
        font.pixelSize: Theme.heading
        font.bold: true
        text: Lang.pick("Linked cards", "บัตรที่ลงทะเบียนไว้")
    }
    Clip { objectName: "cardplace"; y: 408 }
    Clip { objectName: "dotplace"; y: 720 }
    Line { objectName: "txt2"; y: 750; font.bold: true }
    Clip {
        objectName: "addinfo"
        y: 814

        Line {
            color: Theme.quiet
            font.pixelSize: Theme.detail
            text: Lang.pick("Scan a card's code to link it", "สแกนรหัสบนบัตรเพื่อลงทะเบียน")
        }
    }
    Line { objectName: "txt3"; y: 878; color: Theme.quiet; font.pixelSize: Theme.detail }
    RowLight { x: -540; width: 1080; height: 960 }
}
