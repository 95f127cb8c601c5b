import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// The branch field with its map button, above the time field.
Clip {
    id: group

    // Of the fields' middle pieces.
    property real branchWidth: 596
    property real timeWidth: 726

    readonly property real branchY: -30
    readonly property real timeY: 180

    component Piece: RowPiece {
        width: 80
        height: Theme.touch
        enabled: false
        color: Theme.surface
        lightColor: Theme.line
    }
    component Heading: Caption {
        height: 60
        enabled: false
        color: Theme.quiet
        font.pixelSize: Theme.detail
        horizontalAlignment: Text.AlignLeft
    }
    component Mask: Item {
        height: Theme.touch
        enabled: false
        clip: true
    }
    component Value: Caption {
        x: 36
        width: parent.width - 80
        height: parent.height
        horizontalAlignment: Text.AlignLeft
    }

    Heading { objectName: "ttxt"; y: group.branchY - 66; width: group.timeWidth }
    Piece { objectName: "bb1"; y: group.branchY; radius: 32 }
    Piece { objectName: "bb3"; x: group.branchWidth; y: group.branchY; radius: 32 }
    Piece { objectName: "bb2"; x: 40; y: group.branchY; width: group.branchWidth }
    Mask {
        objectName: "maskt"
        y: group.branchY
        width: group.branchWidth + 40

        Value { objectName: "btxt" }
    }
    Icon { x: group.branchWidth; y: group.branchY + 32; size: 56; text: "expand_more" }
    Area {
        objectName: "bbtn"
        y: group.branchY
        width: group.branchWidth + 80
        height: Theme.touch
    }
    DirectionsButton {
        objectName: "mapbtn"
        x: group.branchWidth + 90
        y: group.branchY
        size: Theme.touch
    }

    Heading { objectName: "dtxt"; y: group.timeY - 66; width: group.timeWidth }
    Piece { objectName: "bbd1"; y: group.timeY; radius: 32 }
    Piece { objectName: "bbd3"; x: group.timeWidth; y: group.timeY; radius: 32 }
    Piece { objectName: "bbd2"; x: 40; y: group.timeY; width: group.timeWidth }
    Mask {
        objectName: "masktd"
        y: group.timeY
        width: group.timeWidth + 40

        Value { objectName: "bdtxt" }
    }
    Icon { x: group.timeWidth - 8; y: group.timeY + 32; size: 56; text: "schedule" }
    Area { objectName: "bdbtn"; y: group.timeY; width: group.timeWidth + 80; height: Theme.touch }
}
