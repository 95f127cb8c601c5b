pragma ComponentBehavior: Bound
import QtQuick
import Tirvo.Display
import Tirvo.Look

// Six stamps in two rows and the award beside them, around the origin. Each slot has a ring, an
// overlay for what was collected, and a collect button. They lie on the server's picture, so they
// look the same in both themes.
Clip {
    component Slot: Clip {
        required property int index
        readonly property bool award: index === 6
        readonly property real side: award ? 310 : 190

        x: award ? 340 : -405 + index % 3 * 215
        y: award ? 0 : index < 3 ? -112 : 112
    }
    component Disc: Box {
        x: -width / 2
        y: -height / 2
        height: width
        radius: width / 2
        color: Theme.white
    }

    Repeater {
        model: 7

        Slot {
            id: slot
            objectName: "st" + (index + 1)

            Clip {
                id: ring
                objectName: "cir"

                Disc {
                    width: slot.side
                    border.width: ring.frame === 2 ? 8 : 0
                    border.color: Theme.warm
                }
            }
            Label {
                objectName: "t"
                anchors.centerIn: parent
                color: Theme.ink
                font.pixelSize: Theme.heading
                font.bold: true
                text: slot.award ? "" : slot.index + 1
            }
            Icon {
                anchors.centerIn: parent
                size: 170
                visible: slot.award
                color: Theme.warm
                text: "redeem"
            }
        }
    }

    Clip {
        objectName: "stampover"

        Repeater {
            model: 7

            Slot {
                id: overlay
                objectName: "st" + (index + 1)

                Disc {
                    width: overlay.side
                    visible: picture.children.length === 0
                    color: Theme.warm

                    Icon {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: overlay.award ? 0 : -14
                        size: overlay.side / 2
                        color: Theme.white
                        text: overlay.award ? "redeem" : "check"
                    }
                }
                Clip { id: picture; objectName: "imgplace" }
                Label {
                    objectName: "t"
                    x: -60
                    y: 32
                    width: 120
                    height: 40
                    color: Theme.white
                    font.pixelSize: Theme.caption
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    Repeater {
        model: 7

        Slot {
            id: button

            readonly property real beat: frame / frames

            objectName: "sts" + (index + 1)
            frames: 72
            looping: true

            Area { anchors.centerIn: parent; width: button.side + 30; height: width }
            Disc {
                width: button.side + 50
                scale: 0.8 + 0.2 * button.beat
                opacity: 0.7 * (1 - button.beat)
                color: Theme.warm
                enabled: false
            }
            Disc { width: button.side; border.width: 8; border.color: Theme.warm }
            Clip {
                objectName: "logo"
                scale: 0.94 + 0.06 * Math.cos(2 * Math.PI * button.beat)

                Icon {
                    anchors.centerIn: parent
                    size: button.side * 0.55
                    visible: prize.children.length === 0
                    color: Theme.warm
                    text: button.award ? "redeem" : "touch_app"
                }
                Clip { id: prize; objectName: "imgplace" }
            }
        }
    }
}
