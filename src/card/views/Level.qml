import QtQuick
import Tirvo.Display

// A clip with one frame for each member level, and what sets that level apart.
Clip {
    readonly property var levels: [
        ["Classic", "favorite", "#B53C3C"],
        ["Bronze", "local_cafe", "#96552B"],
        ["Silver", "star_half", "#667180"],
        ["Gold", "star", "#A3731A"],
        ["Platinum", "stars", "#4A6670"],
        ["Jade", "spa", "#17805E"],
        ["Sapphire", "waves", "#2352B4"],
        ["Ruby", "whatshot", "#A3123F"],
        ["Amethyst", "flare", "#6C3BB0"],
        ["Onyx", "verified_user", "#44444C"],
        ["Signature", "wb_sunny", "#27346B"]
    ]
    readonly property string name: levels[frame - 1][0]
    readonly property string emblem: levels[frame - 1][1]
    readonly property color colour: levels[frame - 1][2]
    readonly property url face: Qt.resolvedUrl("face-" + name.toLowerCase() + ".svg")

    frames: levels.length
}
