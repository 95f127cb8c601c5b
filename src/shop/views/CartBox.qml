import QtQuick
import Tirvo.Display
import Tirvo.Look

// A line of the cart. The app places its stepper and sizes its separator.
Clip {
    id: row

    readonly property real textLeft: 215
    readonly property real textWidth: num.x + 96 - textLeft

    component Detail: Label {
        height: 52
        color: Theme.quiet
        font.pixelSize: Theme.detail
    }

    Item {
        x: 85
        y: 100

        ProductPicture { color: Theme.surface }
        Clip { objectName: "imgplace"; rounding: 32 }
    }
    Themed {
        objectName: "t"
        x: row.textLeft

        Translated {
            objectName: "t"

            Label {
                objectName: "t"
                width: row.textWidth
                height: 68
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.detail
            }
        }
    }
    Detail {
        objectName: "t2"
        x: row.textLeft
        y: 60
        width: row.textWidth
        font.pixelSize: Theme.caption
    }
    Detail {
        objectName: "t3"
        x: row.textLeft
        y: 134
        width: row.textWidth - 130 - num.reach
        color: Theme.text
    }
    Box { objectName: "linebar"; x: row.textLeft; y: 224; height: 2; color: Theme.line }

    // It reaches below the row, so that the last row clears the bottom bar.
    Area { objectName: "darea"; x: -180; y: -20; width: Viewport.width * 19 / 20; height: 280 }
    QuantityStepper { id: num; objectName: "num"; y: 160 }
}
