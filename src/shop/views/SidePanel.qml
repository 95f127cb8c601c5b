import QtQuick
import Tirvo.Display
import Tirvo.Look

// The frame that the cart and the checkout share. Its left strip drags it shut.
Clip {
    id: panel

    // The app sets these four. The bottom bar reaches `barRise` above `barY`; the list's window
    // ends there.
    property real mul: 1
    property real headerY: 250
    property real barY: 2024
    property real barRise: 272
    property alias listX: boxplace.x
    property alias face: pay.frame
    property real buttonY: 0

    property alias heading: headtop.data
    property alias content: boxplace.data
    property alias summary: summary.data

    readonly property real span: Viewport.width * 19 / 20 // what the stage shows of it
    readonly property real edge: 110
    readonly property real contentLeft: 165
    readonly property real contentWidth: span - 55 - contentLeft

    component Strip: Area { width: 150; height: Viewport.height / 2 - 350 }

    Themed {
        objectName: "sidebg"

        Box {
            x: panel.edge
            width: Viewport.width
            height: Viewport.height
            radius: Theme.panelRadius
            color: Theme.page
        }
    }

    Item {
        id: boxmask
        objectName: "boxmask"
        y: panel.headerY + 160
        width: Viewport.width
        height: panel.barY - panel.barRise - y
        clip: true

        Item {
            y: -boxmask.y

            Clip { id: boxplace; objectName: "boxplace" }
        }
    }

    Clip {
        id: headtop
        objectName: "headtop"
        y: panel.headerY

        Themed {
            objectName: "bg"

            Area { y: -panel.headerY; width: Viewport.width; height: panel.headerY + 160 }
        }
    }

    Clip {
        objectName: "downsum"
        y: panel.barY

        Themed {
            objectName: "bg"

            Box {
                id: bar
                x: panel.edge
                y: -panel.barRise
                width: Viewport.width
                height: Viewport.height - panel.barY + panel.barRise
                color: Theme.surface

                Box { width: parent.width; height: 2; color: Theme.line }
            }
        }
        Area { objectName: "darea"; y: bar.y; width: Viewport.width; height: bar.height / 3 }
        Item { id: summary; enabled: false }

        Clip {
            id: pay
            objectName: "pay"
            x: panel.span - 200 / panel.mul
            y: panel.buttonY

            Clip {
                id: payFace
                objectName: "bg"
                enabled: false

                Pill {
                    id: pill
                    x: pay.frame === 1 ? -175 : -300
                    y: -height / 2
                    width: panel.span - 55 - pay.x - x
                    height: Theme.touch
                    color: payFace.frame === 2 ? Theme.brand : Theme.line
                }
            }
            Translated {
                objectName: "txt"
                enabled: false

                Label {
                    x: pill.x
                    y: pill.y
                    width: pill.width
                    height: pill.height
                    color: payFace.frame === 2 ? Theme.white : Theme.quiet
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    text: pay.frame === 1 ? Lang.pick("Check out", "ชำระเงิน")
                                          : Lang.pick("Place order", "สั่งซื้อ")
                }
            }
            Highlight {
                objectName: "b"
                x: pill.x
                y: pill.y
                width: pill.width
                height: pill.height
            }
        }
    }

    Themed { objectName: "side1"; Strip {} }
    Themed {
        objectName: "side2"
        y: Viewport.height / 2 - 350

        Strip { height: 700 }
        Box {
            x: panel.edge + 18
            y: 270
            width: 12
            height: 160
            radius: 6
            color: Theme.faint
        }
    }
    Themed { objectName: "side3"; y: Viewport.height / 2 + 350; Strip {} }
}
