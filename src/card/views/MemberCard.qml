import QtQuick
import Tirvo.Display
import Tirvo.Look

// The card screen. Its frames are those of the card's turn.
Clip {
    frames: 80

    Clip {
        id: card
        objectName: "card"
        y: 758.5

        // A layer of print that floats over the face. Its content is placed from the card's top.
        component Print: Item { y: -757 }
        component Ink: Label { color: Theme.white }

        Item {
            y: -card.y

            // The lights and shadows only mark places: the face draws them, within its own edge.
            Clip { id: backsha; objectName: "backsha"; y: 100; Area { x: -480; width: 960; height: 400 } }
            Clip { id: sha; objectName: "sha"; x: 50; y: 930 }
            Clip { id: light; objectName: "light"; y: 550 }
            Clip { id: light2; objectName: "light2"; y: 500 }
            Area { objectName: "darea"; x: -540; y: 1400; width: 1080; height: 120 }

            CardFace {
                objectName: "bg"
                y: 757
                mainLight: light
                secondLight: light2
                shadowShift: sha.visible ? (sha.x - 50) / 7 : backsha.x / 60
            }

            Clip {
                objectName: "l1"
                y: 757

                Print {
                    objectName: "t"

                    Ink { x: -386; y: 66; height: 110; font.pixelSize: Theme.title; font.bold: true; text: "tirvo" }
                    Ink {
                        x: -384
                        y: 166
                        height: 50
                        opacity: 0.85
                        font.pixelSize: Theme.caption
                        font.letterSpacing: Lang.frame === 1 ? 6 : 0
                        text: Lang.pick("MEMBER CARD", "บัตรสมาชิก")
                    }
                    Ink {
                        objectName: "p"
                        x: -386
                        y: 1212
                        height: 48
                        opacity: 0.85
                        font.pixelSize: Theme.caption
                        text: Lang.pick("Points", "แต้มสะสม")
                    }
                }
                Area { objectName: "btn"; x: -386; y: -690; width: 400; height: 150 }
            }

            Clip {
                objectName: "l2"
                y: 757

                Print {
                    objectName: "t"

                    Ink {
                        objectName: "mname"
                        x: -386
                        y: 1074
                        width: 772
                        height: 84
                        font.pixelSize: Theme.heading
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.detail
                    }
                    Ink {
                        objectName: "mtel"
                        x: -386
                        y: 1150
                        width: 772
                        height: 52
                        font.pixelSize: Theme.detail
                        font.letterSpacing: 3
                    }
                    Ink {
                        objectName: "mpoint"
                        x: -386
                        y: 1246
                        width: 600
                        height: 116
                        font.pixelSize: Theme.figure
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.body
                    }
                }
                Area { objectName: "btn"; x: -386; y: 320; width: 772; height: 280 }
            }

            Level {
                id: level
                objectName: "l3"
                y: 757

                Print {
                    objectName: "t"

                    LevelChip { x: 386 - width; y: 90; name: level.name; emblem: level.emblem }
                    Box {
                        x: 274
                        y: 1238
                        width: 112
                        height: 112
                        radius: 56
                        color: "#2EFFFFFF"

                        Icon {
                            anchors.centerIn: parent
                            size: 60
                            color: Theme.white
                            text: "account_balance_wallet"
                        }
                    }
                }
                Area { objectName: "btn"; x: 100; y: -670; width: 300; height: 80 }
            }

            QrPlate { objectName: "qr"; y: 664; side: 740; ready: card.visible }

            Box {
                objectName: "expire"
                x: -450
                y: 1432
                width: 900
                height: 80
                radius: 40
                color: Theme.noticeTint
                enabled: false

                // The sentence begins with this number, so the design leaves it out.
                Label { objectName: "t"; visible: false }
                Label {
                    objectName: "dt"
                    x: 24
                    width: parent.width - 2 * x
                    height: parent.height
                    color: Theme.notice
                    font.pixelSize: Theme.detail
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Area { objectName: "btn"; x: -480; width: 960; height: 1400 }
        }
    }

    CardRegistration { objectName: "reg" }
}
