import QtQuick
import Tirvo.Display
import Tirvo.Look

// A reward or a coupon, in a cell of 500 x 650.
Clip {
    Clip {
        objectName: "bg"

        Themed {
            objectName: "inside"

            Box {
                x: 10
                width: 480
                height: 630
                radius: Theme.rowRadius
                color: Theme.surface
                border.color: Theme.line
                border.width: 2
            }
        }
    }

    Clip {
        objectName: "imgplace"
        x: 25
        y: 15
        scale: 0.9
        opacity: face.frame >= 4 ? 0.45 : 1

        Box { x: 1; y: 1; width: 498; height: 318; radius: 32; color: Theme.well }
        Icon {
            x: 190
            y: 100
            size: 120
            color: Theme.faint
            text: "card_giftcard"
            visible: picture.children.length === 0
        }
        Clip { id: picture; objectName: "img"; rounding: 32 }
    }

    Clip {
        objectName: "warn"
        x: 41
        y: 31

        Box { width: 270; height: 74; radius: 22; color: Theme.ink }
        Translated {
            objectName: "t"

            Label {
                objectName: "txt"
                width: 270
                height: 54
                color: Theme.white
                font.pixelSize: Theme.caption
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
        // One frame for each percent that is left, and one for none.
        Clip {
            id: gauge
            objectName: "g"
            x: 25
            y: 53
            frames: 101

            Box { width: 220; height: 8; radius: 4; color: Theme.white; opacity: 0.25 }
            Box { width: 2.2 * (gauge.frame - 1); height: 8; radius: 4; color: Theme.chosen }
        }
    }

    Translated {
        objectName: "txt"
        x: 40
        y: 306

        Themed {
            objectName: "tname"

            Label {
                objectName: "t"
                width: 420
                height: 88
                font.pixelSize: 38
                font.bold: true
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.caption
                wrapMode: Text.Wrap
                text: Lang.pick("Coupon", "คูปอง")
            }
        }
        Label {
            id: points
            objectName: "t"
            y: 82
            width: Math.min(implicitWidth, 290)
            height: 56
            color: Theme.accent
            font.bold: true
        }
        Label {
            objectName: "ptxt"
            x: points.width + 10
            anchors.baseline: points.baseline
            color: Theme.accent
            font.bold: true
            text: Lang.pick("points", "แต้ม")
        }
        Translated {
            objectName: "addmoney"
            y: points.text ? 136 : 86

            Label {
                id: currency
                height: 48
                color: Theme.quiet
                font.pixelSize: Theme.detail
                text: points.text ? "+ ฿" : "฿"
            }
            Label {
                objectName: "t"
                x: currency.width
                width: 420 - x
                height: 48
                color: Theme.quiet
                font.pixelSize: Theme.detail
            }
        }
        Label {
            objectName: "tex"
            y: 88
            width: 420
            height: 92
            color: Theme.quiet
            font.pixelSize: Theme.caption
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
        }
    }

    // 1 too dear, 2 redeemable, 3 usable, 4 used, 5 expired, 6 sold out.
    Clip {
        id: face

        readonly property bool live: frame === 2 || frame === 3

        objectName: "btnbg"
        x: 36
        y: 504

        Translated {
            objectName: "txt"

            Pill {
                width: 428
                height: 100
                color: face.live ? Theme.brand : Theme.well
                textColor: face.live ? Theme.white : Theme.quiet
                textSize: 36
                text: [Lang.pick("Not enough points", "แต้มไม่พอ"), Lang.pick("Redeem", "แลกรางวัล"),
                       Lang.pick("Use coupon", "ใช้คูปอง"), Lang.pick("Used", "ใช้แล้ว"),
                       Lang.pick("Expired", "หมดอายุ"), Lang.pick("Sold out", "หมดแล้ว")][face.frame - 1]
            }
        }
    }
    Highlight { objectName: "btn"; x: 36; y: 504; width: 428; height: 100 }
}
