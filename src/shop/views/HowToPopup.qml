import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

PopupFrame {
    component Step: Item {
        id: step

        property string icon
        property string text

        x: -420

        Box {
            width: 120
            height: 120
            radius: 60
            color: Theme.well

            Icon { anchors.centerIn: parent; text: step.icon }
        }
        Label { x: 156; y: -10; width: 690; height: 140; wrapMode: Text.Wrap; text: step.text }
    }

    Themed {
        objectName: "subtxt"

        Translated {
            objectName: "t"

            Label { objectName: "t" }
            Label {
                x: -440
                y: -220
                width: 880
                height: 90
                font.pixelSize: Theme.heading
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                text: Lang.pick("How to collect stamps", "วิธีสะสมแสตมป์")
            }
            Step {
                y: -100
                icon: "shopping_basket"
                text: Lang.pick("Shop at Tirvo to earn a stamp.", "ซื้อสินค้าที่ Tirvo เพื่อรับแสตมป์")
            }
            Step {
                y: 50
                icon: "touch_app"
                text: Lang.pick("Tap the glowing slot to collect it.", "แตะช่องที่กะพริบเพื่อเก็บแสตมป์")
            }
            Step {
                y: 200
                icon: "redeem"
                text: Lang.pick("After six stamps, the seventh slot holds your award.",
                                "ครบ 6 ดวงแล้ว รับรางวัลได้ในช่องที่ 7")
            }
        }
    }
    Clip { objectName: "dotplace" }
}
