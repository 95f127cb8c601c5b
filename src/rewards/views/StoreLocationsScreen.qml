import QtQuick
import Tirvo.Display
import Tirvo.Look

// The panel that the phone's map lies on, from the stage's left edge: three pieces of its head over
// three of its body, which ends at `lowerEdge`, above the bottom bar. The heading stands above the
// map, or on a low stage beside it.
Clip {
    id: panel

    property real lowerEdge: Viewport.height
    property bool side: false
    readonly property real sideWidth: 420
    /// Where the map goes.
    readonly property real mapLeft: side ? sideWidth : 60
    readonly property real mapTop: side ? 45 : 163

    component Piece: Themed {
        id: piece

        /// The panel's lower edge, in this view's units.
        property real edge: Viewport.height

        width: 200
        height: 200

        // Each shows its own part of the whole panel, and laps over the next so that no seam shows,
        // but not past the panel's edge.
        Item {
            width: Math.min(piece.width + 2, Viewport.width - 15 - piece.x)
            height: Math.min(piece.height + 2, piece.edge - piece.y)
            clip: true

            Box {
                x: 15 - piece.x
                y: -piece.y
                width: Viewport.width - 30
                height: piece.edge
                radius: Theme.panelRadius
                color: Theme.surface
            }
        }
    }
    component BodyPiece: Piece {
        y: 200
        height: Math.max(0, edge - y)
    }

    Piece { objectName: "m1"; edge: panel.lowerEdge; x: 15 }
    Piece { objectName: "m2"; edge: panel.lowerEdge; x: 215; width: Viewport.width - 415 }
    Piece { objectName: "m3"; edge: panel.lowerEdge; x: Viewport.width - 215 }
    BodyPiece { objectName: "m4"; edge: panel.lowerEdge; x: 15 }
    BodyPiece { objectName: "m5"; edge: panel.lowerEdge; x: 215; width: Viewport.width - 415 }
    BodyPiece { objectName: "m6"; edge: panel.lowerEdge; x: Viewport.width - 215 }

    Icon { x: 56; y: 48; size: 68; text: "storefront" }
    Label {
        x: panel.side ? 56 : 144
        y: panel.side ? 140 : 0
        width: panel.side ? panel.sideWidth - 56 - 40 : Viewport.width - 204
        height: 163
        verticalAlignment: panel.side ? Text.AlignTop : Text.AlignVCenter
        font.pixelSize: Theme.heading
        font.bold: true
        wrapMode: panel.side ? Text.Wrap : Text.NoWrap
        text: Lang.pick("Store locations", "ที่ตั้งสาขา")
    }

    // Seen only while there is no map, in the middle of where the map goes.
    Icon {
        readonly property real room: panel.lowerEdge - panel.mapTop - 45

        x: panel.mapLeft + (Viewport.width - 60 - panel.mapLeft - size) / 2
        y: panel.mapTop + (room - size) / 2
        size: Math.max(0, Math.min(200, room))
        color: Theme.line
        text: "map"
    }
}
