import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

PopupFrame {
    id: popup

    // A stage on its side has little room above the panel.
    readonly property bool low: Viewport.height < 1700

    panelTop: -340
    middleHeight: 680

    component Well: Box {
        height: Theme.buttonHeight
        radius: height / 2
        color: Theme.well
    }
    component Opener: Well {
        y: 84

        Icon { x: parent.width - 72; y: 32; size: 48; text: "expand_more" }
    }
    component OpenerLabel: Label {
        y: 84
        height: Theme.buttonHeight
        font.pixelSize: Theme.detail
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.caption
        elide: Text.ElideMiddle
    }
    component Aside: Label {
        x: -20
        width: 460
        height: 50
        horizontalAlignment: Text.AlignRight
    }

    Item {
        y: popup.low ? -360 : -510
        scale: popup.low ? 0.5 : 1

        Box { x: -314; y: -314; width: 628; height: 628; radius: 314; color: Theme.surface }
        ProductPicture { size: 600; radius: 300 }
        Clip { objectName: "proimg"; rounding: 300 }
    }

    Themed {
        objectName: "prodname"

        Clip {
            objectName: "t"
            frame: 2

            Label {
                objectName: "t"
                x: -440
                y: -192
                width: 880
                height: 100
                font.pixelSize: Theme.heading
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.detail
            }
        }
    }
    Themed {
        objectName: "barcode"

        Clip {
            objectName: "t"

            Label {
                objectName: "t"
                x: -440
                y: -102
                width: 880
                height: 48
                color: Theme.quiet
                font.pixelSize: Theme.detail
            }
        }
    }

    Label {
        id: price
        objectName: "price"
        x: -440
        y: -56
        width: 330
        height: 130
        color: Theme.accent
        font.pixelSize: Theme.figure
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.detail
    }
    Translated {
        objectName: "ltxt"

        Label {
            x: price.x + price.contentWidth + 14
            y: 4
            height: 50
            color: Theme.quiet
            font.pixelSize: Theme.detail
            text: Lang.pick("baht", "บาท")
        }
    }
    Aside {
        objectName: "pricefrom"
        y: -40
        color: Theme.discount
        font.pixelSize: Theme.detail

        property color struckColor: Theme.quiet
    }
    Aside { objectName: "pricetodate"; y: 8; color: Theme.warm; font.pixelSize: Theme.caption }

    Opener { x: -440; width: 330 }
    OpenerLabel { objectName: "unitpack"; x: -404; width: 222 }
    Highlight { objectName: "b4"; x: -440; y: 84; width: 330; height: Theme.buttonHeight }

    Opener { x: -90; width: 530 }
    Translated {
        objectName: "btxt"

        OpenerLabel { objectName: "t"; x: -54; width: 422 }
    }
    Highlight { objectName: "b5"; x: -90; y: 84; width: 530; height: Theme.buttonHeight }

    Well { x: -440; y: 216; width: 330; height: Theme.touch }
    Icon { objectName: "p1"; x: -408; y: 248; size: 56; color: Theme.text; text: "remove" }
    Icon { objectName: "p2"; x: -198; y: 248; size: 56; color: Theme.text; text: "add" }
    Label {
        objectName: "ntxt"
        x: -335
        y: 216
        width: 120
        height: Theme.touch
        font.pixelSize: Theme.heading
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
    Highlight { objectName: "b1"; x: -440; y: 216; width: Theme.touch; height: Theme.touch }
    Highlight { objectName: "b2"; x: -230; y: 216; width: Theme.touch; height: Theme.touch }

    Pill { x: -90; y: 216; width: 530; height: Theme.touch }
    Translated {
        objectName: "atxt"

        Label {
            x: -46
            y: 216
            height: Theme.touch
            color: Theme.white
            font.bold: true
            text: Lang.pick("Add to cart", "ใส่ตะกร้า")
        }
    }
    Label {
        objectName: "nptxt"
        x: 196
        y: 216
        width: 200
        height: Theme.touch
        color: Theme.white
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
        horizontalAlignment: Text.AlignRight
    }
    Highlight {
        objectName: "b3"
        x: -90
        y: 216
        width: 530
        height: Theme.touch
        color: Theme.surface
    }
}
