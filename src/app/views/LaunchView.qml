import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// The logo intro up to where the mark begins to rise. Its phase is 0 on a light phone, 1 on a dark.
Clip {
    id: launch

    frames: 34

    Box { anchors.fill: parent; color: Theme.pageAt(launch.phase) }
    LogoMark { objectName: "mark"; x: launch.width / 2; y: launch.height / 2; frame: launch.frame }
}
