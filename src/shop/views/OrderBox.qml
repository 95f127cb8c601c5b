import QtQuick
import Tirvo.Display
import Tirvo.Look

// One order, as wide as its holder. The two tags are on frame 1 when it is cancelled, 2 while it is
// prepared, 3 when it is ready and 4 once it is completed.
Clip {
    id: row

    property bool pressed: false

    width: parent ? parent.width : 1000

    component Piece: Clip {
        id: piece

        property real from: 0
        property real radius: Theme.rowRadius
        property bool pressed

        width: 120

        Themed {
            objectName: "inside"

            Box {
                x: piece.from
                width: piece.width
                height: 315
                radius: piece.radius
                color: Theme.surface
            }
        }
        Box {
            objectName: "dark"
            x: piece.from
            width: piece.width
            height: 315
            radius: piece.radius
            color: Theme.line
            visible: piece.pressed
        }
    }

    Piece { objectName: "bg1"; pressed: row.pressed }
    Piece { objectName: "bg3"; x: row.width - 60; from: -60; pressed: row.pressed }
    Piece { objectName: "bg2"; x: 60; width: row.width - 120; radius: 0; pressed: row.pressed }

    Clip {
        objectName: "tlist"
        x: 44

        Themed {
            objectName: "inside"

            Clip {
                objectName: "t13"

                Label { objectName: "t1"; y: 36; width: row.width - 360; height: 66; font.bold: true }
                Label { objectName: "t3"; y: 170; width: row.width - 450; height: 62 }
            }
            Clip {
                objectName: "t24"

                Label {
                    objectName: "t2"
                    y: 98
                    width: row.width - 360
                    height: 52
                    color: Theme.quiet
                    font.pixelSize: Theme.detail
                }
                Label {
                    objectName: "t4"
                    y: 228
                    width: row.width - 450
                    height: 52
                    color: Theme.quiet
                    font.pixelSize: Theme.detail
                }
            }
        }
    }

    Clip {
        id: status
        objectName: "stashow"
        x: row.width - 50
        y: 36

        Translated {
            objectName: "inside"
            visible: status.frame <= 4

            Pill {
                x: -width
                width: 250
                height: 68
                color: [Theme.well, Theme.noticeTint, Theme.good][status.frame - 1] ?? Theme.goodTint
                textColor: [Theme.quiet, Theme.notice, Theme.white][status.frame - 1] ?? Theme.good
                textSize: Theme.caption
                text: [Lang.pick("Cancelled", "ยกเลิกแล้ว"), Lang.pick("Preparing", "กำลังเตรียม"),
                       Lang.pick("Ready", "พร้อมรับ")][status.frame - 1]
                      ?? Lang.pick("Completed", "สำเร็จ")
            }
        }
    }
    Clip {
        id: price
        objectName: "tprice"
        x: row.width - 50
        y: 196

        Label {
            objectName: "t"
            x: -width
            width: 340
            height: 84
            color: price.frame === 1 ? Theme.quiet : Theme.text
            font.pixelSize: Theme.heading
            font.bold: true
            font.strikeout: price.frame === 1
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignRight
        }
    }
}
