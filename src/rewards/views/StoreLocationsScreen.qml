import QtQuick
import Tirvo.Display
import Tirvo.Look

// The panel that the phone's map lies on, from the stage's left edge: three pieces of its head over
// three of its body, which reaches under the bottom bar.
Clip {
    component Piece: Themed {
        id: piece

        width: 200
        height: 200

        // Each shows its own part of the whole panel, and laps over the next so that no seam shows.
        Item {
            width: piece.width + 2
            height: piece.height + 2
            clip: true

            Box {
                x: 15 - piece.x
                y: -piece.y
                width: Viewport.width - 30
                height: Viewport.height + 200
                radius: Theme.panelRadius
                color: Theme.surface
            }
        }
    }
    component BodyPiece: Piece {
        y: 200
        height: Viewport.height - 206
    }

    Piece { objectName: "m1"; x: 15 }
    Piece { objectName: "m2"; x: 215; width: Viewport.width - 415 }
    Piece { objectName: "m3"; x: Viewport.width - 215 }
    BodyPiece { objectName: "m4"; x: 15 }
    BodyPiece { objectName: "m5"; x: 215; width: Viewport.width - 415 }
    BodyPiece { objectName: "m6"; x: Viewport.width - 215 }

    Icon { x: 56; y: 48; size: 68; text: "storefront" }
    Label {
        x: 144
        width: Viewport.width - 204
        height: 163
        font.pixelSize: Theme.heading
        font.bold: true
        text: Lang.pick("Store locations", "ที่ตั้งสาขา")
    }

    // Seen only while there is no map: high enough to be under one that has made room for the basket.
    Icon {
        x: (Viewport.width - size) / 2
        y: (Viewport.height - 480 - size) / 2
        size: 200
        color: Theme.line
        text: "map"
    }
}
