import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// A badge's medal, in four layers, over the panel's upper edge.
PopupFrame {
    component Layer: Clip {
        y: -270
        enabled: false
    }

    component Sparkle: Icon {
        color: Theme.noticeTint
        text: "auto_awesome"
    }

    // Behind the panel, so that no tilt brings it over a text.
    Clip {
        objectName: "light"
        x: -50
        y: 70
        z: -1
        enabled: false

        Sparkle { x: -370; y: -520; size: 88 }
        Sparkle { x: -220; y: -690; size: 48 }
        Sparkle { x: 330; y: -630; size: 72 }
        Sparkle { x: 420; y: -460; size: 44 }
    }
    Themed {
        objectName: "backbg"
        y: -270

        Box {
            x: -radius
            y: -radius
            width: 2 * radius
            height: 2 * radius
            radius: 285
            color: Theme.well
            border.width: 16
            border.color: Theme.surface

            Icon { anchors.centerIn: parent; size: 220; color: Theme.faint; text: "military_tech" }
        }
    }
    Layer { objectName: "l1" }
    Layer { objectName: "l2" }
    Layer { objectName: "l3" }
    Layer { objectName: "l4" }

    Caption {
        objectName: "maintxt"
        x: -440
        y: 25
        width: 880
        height: 90
        font.pixelSize: Theme.heading
        font.bold: true
    }
    Caption {
        objectName: "destxt"
        x: -440
        y: 110
        width: 880
        height: 120
        font.pixelSize: Theme.detail
    }
    Caption {
        objectName: "times"
        x: -440
        y: 232
        width: 880
        height: 110
        color: Theme.quiet
        font.pixelSize: Theme.caption
    }
}
