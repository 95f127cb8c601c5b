import QtQuick
import Tirvo.Display
import Tirvo.Look

// The QR code beside the member's profile. Both blocks are squares around their origins.
Clip {
    component Centred: Label {
        x: -350
        width: 700
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.caption
        horizontalAlignment: Text.AlignHCenter
    }

    Box { objectName: "bg"; color: Theme.page }

    Clip {
        objectName: "content"

        Clip {
            objectName: "inside"

            QrPlate { objectName: "qrshow"; side: 440; rim: 10 }
            Clip {
                objectName: "profileshow"

                Area { x: -450; y: -450; width: 900; height: 900 }
                Clip {
                    objectName: "pf"
                    y: -210

                    Level {
                        id: ring
                        objectName: "sta"

                        Box {
                            x: -170
                            y: -170
                            width: 340
                            height: 340
                            radius: 170
                            color: "transparent"
                            border.width: 10
                            border.color: ring.colour
                        }
                    }
                    Box {
                        x: -150
                        y: -150
                        width: 300
                        height: 300
                        radius: 150
                        color: Theme.line

                        Icon { anchors.centerIn: parent; size: 190; color: Theme.faint; text: "person" }
                    }
                    Clip { objectName: "imgplace"; x: -150; y: -150; rounding: 150 }
                }
                Clip {
                    objectName: "head"

                    Level {
                        id: level
                        objectName: "sta"

                        LevelChip {
                            x: -width / 2
                            y: -14
                            color: level.colour
                            border.width: 0
                            name: level.name
                            emblem: level.emblem
                        }
                    }
                }
                Centred { objectName: "nametxt"; y: 90; height: 96; font.pixelSize: 60; font.bold: true }
                Centred {
                    objectName: "pointtxt"
                    y: 186
                    height: 116
                    color: Theme.accent
                    font.pixelSize: Theme.title
                    font.bold: true
                }
                Centred { objectName: "exptxt"; y: 310; height: 60; color: Theme.quiet; font.pixelSize: Theme.detail }
            }
        }
    }

    Translated {
        objectName: "toast"

        // The hint's middle, from the toast's: the app puts it where it hides nothing of the code.
        property real hintX: 0
        property real hintY: 0

        Pill {
            objectName: "hint"
            x: parent.hintX - width / 2
            y: parent.hintY - height / 2
            width: 640
            height: 70
            color: Theme.text
            textColor: Theme.page
            textSize: Theme.detail
            text: Lang.pick("Show this code at the till", "แสดงรหัสนี้ที่จุดชำระเงิน")
        }
    }
}
