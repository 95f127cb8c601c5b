import QtQuick
import Tirvo.Display
import Tirvo.Look

// The shelf's grid holds nothing, so a bare shelf with three free places stands under its header.
GridScreen {
    component FreePlace: Box {
        property real centre

        x: centre - radius
        y: -2 * radius - 16
        width: 2 * radius
        height: 2 * radius
        radius: 104
        color: Theme.surface
        border.width: 3
        border.color: Theme.line

        Icon { anchors.centerIn: parent; size: 110; color: Theme.line; text: "military_tech" }
    }
    component Bracket: Box {
        width: 28
        height: 80
        radius: 14
        color: Theme.line
    }

    Clip {
        y: 490
        enabled: false

        FreePlace { centre: -310 }
        FreePlace {}
        FreePlace { centre: 310 }
        Bracket { x: -364 }
        Bracket { x: 336 }
        Box { x: -490; width: 980; height: 28; radius: 14; color: Theme.faint }
    }
}
