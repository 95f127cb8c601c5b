import QtQuick
import Tirvo.Display
import Tirvo.Look

// A branch in the chooser.
Clip {
    RowPiece { objectName: "bg1"; width: 64; height: 112; radius: 32 }
    RowPiece { objectName: "bg3"; x: 732; width: 64; height: 112; radius: 32 }
    RowPiece {
        objectName: "bg2"
        x: 32
        width: 732
        height: 112

        // A drag may begin in the gap to the next row, too.
        Area { y: parent.height; width: parent.width; height: 13 }
    }

    Themed {
        objectName: "t"
        x: 32
        enabled: false

        Translated {
            objectName: "inside"

            Label { objectName: "tname"; y: 4; width: 550; height: 64; font.bold: true }
            Label {
                id: distance
                objectName: "km"
                y: 62
                height: 42
                color: Theme.quiet
                font.pixelSize: Theme.caption
            }
        }
        Translated {
            objectName: "km"

            Label {
                x: distance.width + 8
                y: 62
                height: 42
                color: Theme.quiet
                font.pixelSize: Theme.caption
                text: Lang.pick("km", "กม.")
            }
        }
    }
    Box {
        objectName: "st"
        x: 600
        y: 26
        width: 160
        height: 60
        radius: 30
        color: stock.text === "" ? "transparent" : Theme.surface

        Icon {
            x: 16
            y: 14
            size: 32
            visible: stock.text !== ""
            color: Theme.quiet
            text: "inventory_2"
        }
        Label {
            id: stock
            objectName: "t"
            x: 52
            width: 96
            height: 60
            font.pixelSize: Theme.caption
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
    DirectionsButton { objectName: "btn"; x: 808; face: 2 }
}
