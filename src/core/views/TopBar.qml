import QtQuick
import Tirvo.Display
import Tirvo.Look

// The red bar with the wordmark. It reaches far above the stage, to be drawn down as the side menu.
Clip {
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

        Wordmark { y: -31 - height / 2; size: 92; color: Theme.white }
    }
}
