import QtQuick
import Tirvo.Display
import Tirvo.Look

// A pack size in the chooser.
Clip {
    component Figure: Label {
        x: 440
        width: 450
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.caption
    }

    RowPiece { objectName: "bg1"; width: 80; height: 212; radius: Theme.rowRadius }
    RowPiece { objectName: "bg3"; x: 840; width: 80; height: 212; radius: Theme.rowRadius }
    RowPiece { objectName: "bg2"; x: 40; width: 840; height: 212 }

    Item {
        x: 106
        y: 106
        scale: 0.88

        ProductPicture { color: Theme.surface }
        Clip { objectName: "imgplace"; rounding: 32 }
    }
    Themed {
        objectName: "t"
        x: 222

        Label {
            objectName: "t1"
            y: 24
            width: 380
            height: 76
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.caption
            elide: Text.ElideMiddle
        }
        Label {
            objectName: "t2"
            y: 98
            width: 330
            height: 44
            color: Theme.quiet
            font.pixelSize: Theme.caption
        }
    }
    Figure {
        objectName: "price"
        x: 610
        y: 24
        width: 280
        height: 76
        color: Theme.accent
        font.pixelSize: Theme.heading
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.caption
    }
    Figure {
        objectName: "pricefrom"
        x: 560
        y: 98
        width: 330
        height: 44
        color: Theme.discount

        property color struckColor: Theme.quiet
    }
    Figure { objectName: "pricetodate"; y: 142; height: 48; color: Theme.warm }

    Area { objectName: "darea"; width: 920; height: 222 }
}
