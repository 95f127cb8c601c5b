import QtQuick
import Tirvo.Display
import Tirvo.Look

// A till receipt: a paper in three pieces, of which the app stretches the middle one.
Clip {
    component Paper: Box {
        x: -490
        width: 980
        color: Theme.surface
    }
    component Rule: Box {
        width: 900
        height: 2
        color: Theme.line
    }
    component Centred: ReceiptText {
        color: Theme.quiet
        horizontalAlignment: Text.AlignHCenter
    }
    component Title: ReceiptText {
        y: 54
        color: Theme.quiet
        font.bold: true
    }
    component Sum: ReceiptText {
        height: 63
        font.pixelSize: Theme.body
        font.bold: true
    }

    // The two ends reach under the middle, which hides their inner corners.
    Themed {
        objectName: "h1"

        Themed { objectName: "inside"; Paper { height: 420; radius: Theme.rowRadius } }
    }
    Themed {
        objectName: "h2"
        y: 370

        Themed { objectName: "inside"; Paper { height: 324 } }
    }
    Themed {
        objectName: "h3"

        Themed { objectName: "inside"; Paper { y: -50; height: 230; radius: Theme.rowRadius } }
    }

    Themed {
        objectName: "headtxt"
        x: -450

        Themed {
            objectName: "inside"

            Centred {
                objectName: "t5"
                y: 36
                height: 80
                color: Theme.text
                font.pixelSize: Theme.heading
                font.bold: true
            }
            Centred { objectName: "t0"; y: 112; color: Theme.text; font.pixelSize: Theme.detail }
            Centred { objectName: "t1"; y: 158 }
            Centred { objectName: "t4"; y: 214 }
            Centred { objectName: "t2"; y: 256; width: 380; horizontalAlignment: Text.AlignRight }
            Centred {
                objectName: "t3"
                x: 410
                y: 256
                width: 490
                horizontalAlignment: Text.AlignLeft
            }
            Centred { objectName: "t6"; y: 298 }
        }
    }

    Themed {
        objectName: "dt"
        x: -450
        y: 370

        Themed {
            objectName: "inside"

            ReceiptText { objectName: "t1" }
            Rule { y: 50 }
            Title { objectName: "t2"; width: 216; text: Lang.pick("Barcode", "รหัสสินค้า") }
            Title { objectName: "t3"; x: 232; width: 424; text: Lang.pick("Item", "รายการ") }
            Title {
                objectName: "t4"
                x: 664
                width: 76
                horizontalAlignment: Text.AlignRight
                text: Lang.pick("Qty", "ชิ้น")
            }
            Title {
                objectName: "t5"
                x: 752
                width: 148
                horizontalAlignment: Text.AlignRight
                text: Lang.pick("Total", "รวม")
            }
            Clip { objectName: "listplace"; y: 100; culling: true }

            Clip {
                objectName: "last"

                Rule { y: -4 }
                Sum { objectName: "tt1"; width: 560 }
                Sum { objectName: "tt2"; x: 570; width: 330; horizontalAlignment: Text.AlignRight }
                Clip { objectName: "paybox"; y: 63 }

                Clip {
                    objectName: "last"

                    ReceiptLastBox { objectName: "o1"; caption: Lang.pick("Cash", "เงินสด") }
                    ReceiptLastBox { objectName: "o2"; y: 47; caption: Lang.pick("Change", "ทอน") }
                    Rule { y: 106 }
                    ReceiptText { objectName: "t1"; y: 118; width: 580; color: Theme.quiet }
                    ReceiptText { objectName: "t2"; y: 165; color: Theme.quiet }
                    Centred {
                        objectName: "t3"
                        x: 590
                        y: 118
                        width: 310
                        horizontalAlignment: Text.AlignRight
                    }
                    Centred { objectName: "t4"; y: 240; color: Theme.text }
                }
            }
        }
    }
}
