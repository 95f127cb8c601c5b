import QtQuick
import Tirvo.Display
import Tirvo.Look

// The red bar with the wordmark. It reaches far above the stage, to be drawn down as the side menu.
Clip {
    id: bar

    // The line on the stage that the bar's buttons stand on.
    property real buttonLine: 0
    // The bar rests at several heights. At each the wordmark keeps to that line, but it leaves with
    // the bar.
    readonly property real wordLine: Math.max(115, Math.min(175, (buttonLine - y) / Viewport.zoom))

    Box {
        objectName: "bg"
        x: -width / 2
        y: 250 - height
        width: Viewport.width * 2
        height: 800
        color: Theme.brand
    }

    Clip {
        objectName: "logo"
        y: 186

        Wordmark { y: bar.wordLine - 186 - height / 2; size: 92; color: Theme.white }
    }
}
