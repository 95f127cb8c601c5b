pragma ComponentBehavior: Bound
import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

PopupFrame {
    // As the app slides the cover up from 100 to -100, the close button becomes a send button.
    closeLayers: [
        Clip { id: cover; objectName: "cover"; y: 100 },
        Pill {
            x: -width / 2
            y: -height / 2
            width: 120 + 260 * opacity
            height: 120
            opacity: (100 - cover.y) / 200
            visible: opacity > 0
            border.width: 6
            border.color: Theme.surface
            text: Lang.pick("Send", "ส่ง")
        }
    ]

    Box {
        x: -162
        y: -522
        width: 324
        height: 410
        radius: Theme.rowRadius + 12
        color: Theme.well
        border.width: 12
        border.color: Theme.surface

        Icon { anchors.centerIn: parent; size: 200; color: Theme.faint; text: "person" }
    }
    Clip { objectName: "l1"; x: -150; y: -510; rounding: Theme.rowRadius }
    Caption {
        objectName: "maintxt"
        x: -440
        y: -105
        width: 880
        height: 90
        font.pixelSize: Theme.heading
        font.bold: true
    }

    Repeater {
        model: 5

        Themed {
            required property int index

            objectName: "st" + (index + 1)
            x: (index - 2) * 156
            y: 65

            Clip {
                id: star
                objectName: "inside"

                Icon {
                    x: -size / 2
                    y: -size / 2
                    size: 136
                    color: star.frame === 2 ? Theme.warm : Theme.faint
                    text: star.frame === 2 ? "star" : "star_border"
                }
            }
            Area { objectName: "btn"; x: -78; y: -78; width: 156; height: 156 }
        }
    }

    Themed {
        objectName: "cm"
        x: -430
        y: 175

        Box { width: 860; height: 130; radius: Theme.rowRadius; color: Theme.well }
        Translated {
            objectName: "ph"

            Label {
                x: 40
                width: 780
                height: 130
                color: Theme.quiet
                text: Lang.pick("Add a comment", "เขียนความคิดเห็น")
            }
        }
        Entry { objectName: "txt"; width: 860; height: 130; leftPadding: 40; rightPadding: 40 }
    }
}
