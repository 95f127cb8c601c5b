import QtQuick
import Tirvo.Display
import Tirvo.Look

// The staff's pass, low enough for its button to be in reach in landscape too.
Clip {
    Box {
        x: -480
        width: 960
        height: 660
        radius: Theme.cardRadius
        color: Theme.surface
        border.width: 2
        border.color: Theme.line

        Box {
            x: 390
            y: 56
            width: 180
            height: 180
            radius: 90
            color: Theme.well

            Icon { anchors.centerIn: parent; size: 100; text: "assignment_ind" }
        }
        Label {
            x: 60
            y: 256
            width: 840
            height: 110
            font.pixelSize: Theme.title
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            text: Lang.pick("Staff pass", "บัตรพนักงาน")
        }
        Label {
            x: 60
            y: 366
            width: 840
            height: 70
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
            text: Lang.pick("Your code is new every ten seconds", "รหัสจะเปลี่ยนใหม่ทุก 10 วินาที")
        }
    }
    Pill { id: face; x: -420; y: 488; width: 840; text: Lang.pick("Show staff QR", "แสดง QR พนักงาน") }
    Area { objectName: "darea"; x: -480; width: 960; height: 660 }
    Highlight { objectName: "b"; x: face.x; y: face.y; width: face.width; height: face.height }
}
