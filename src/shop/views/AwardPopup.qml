pragma ComponentBehavior: Bound
import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

PopupFrame {
    Clip {
        id: light

        // From 0 to 1, slowing down: how far the rays have turned and the award has grown.
        readonly property real spread: 1 - Math.pow(1 - frame / frames, 4)

        objectName: "light"
        y: -330
        frames: 120
        enabled: false

        Clip {
            y: 100
            rotation: 90 * light.spread
            scale: light.spread

            Repeater {
                model: 16

                Clip {
                    id: ray

                    required property int index

                    rotation: index * 22.5

                    Box {
                        x: -width / 2
                        y: -335 - height
                        width: 16
                        height: ray.index % 2 ? 24 : 56
                        radius: 8
                        color: Theme.warm
                    }
                }
            }
        }
        Clip {
            scale: 0.6 + 0.4 * light.spread

            Box {
                x: -300
                y: -200
                width: 600
                height: 600
                radius: 300
                color: Theme.noticeTint
                visible: picture.children.length === 0

                Icon { anchors.centerIn: parent; size: 340; color: Theme.warm; text: "redeem" }
            }
            Clip { id: picture; objectName: "imgplace" }
        }
    }
    Caption {
        objectName: "maintxt"
        x: -440
        y: 185
        width: 880
        height: 110
        font.pixelSize: Theme.title
        font.bold: true
    }
    Caption { objectName: "subtxt"; x: -440; y: 290; width: 880; height: 60; color: Theme.quiet }
}
