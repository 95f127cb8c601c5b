import QtQuick
import Tirvo.Display
import Tirvo.Look

// Two tabs over a grid, around x 0.
Clip {
    component TabCaption: Label {
        property real chosen

        width: 500
        height: 110
        color: Theme.blend(Theme.quiet, Theme.accent, chosen)
        font.pixelSize: 44
        font.bold: chosen > 0.5
        horizontalAlignment: Text.AlignHCenter
    }

    Area { objectName: "maskplace"; x: -width / 2; width: Viewport.width; height: 150 }

    // Frames 2 to 60 run to the second tab and 61 to 120 to the first, from the tab in `phase`.
    Clip {
        id: underline

        readonly property bool back: frame > 60
        readonly property real run: 1 - Math.pow(1 - (frame - (back ? 61 : 1)) / 59, 5)
        readonly property real place: phase + ((back ? 0 : 1) - phase) * run

        objectName: "menuline"
        frames: 120

        Box {
            x: -250 + 500 * underline.place - width / 2
            y: 106
            width: 280
            height: 8
            radius: 4
            color: Theme.accent
        }
    }
    Themed {
        objectName: "menutxt"

        Translated {
            objectName: "inside"

            TabCaption { x: -500; chosen: 1 - underline.place; text: Lang.pick("Rewards", "ของรางวัล") }
            TabCaption { chosen: underline.place; text: Lang.pick("My coupons", "คูปองของฉัน") }
        }
    }
    Area { objectName: "m1"; x: -500; width: 500; height: 130 }
    Area { objectName: "m2"; width: 500; height: 130 }

    Clip { objectName: "boxplace"; y: 150; culling: true }
}
