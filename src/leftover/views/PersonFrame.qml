import QtQuick
import Tirvo.Display
import Tirvo.Look

// A person's picture `pf`, with its waiting indicator and its status badge.
Clip {
    objectName: "pf"

    RowPicture { width: 110; height: 141; icon: waiting.visible ? "" : "person" }
    Spinner { id: waiting; objectName: "loadshow"; x: 55; y: 70; size: 56 }

    // Frame 1 shows nothing, 2 is the status 0, and from 5 on come the others.
    Clip {
        id: badge

        readonly property int status: frame === 2 ? 0 : Math.max(1, Math.min(frame - 4, 4))

        objectName: "sta"
        x: 74
        y: 93

        Box {
            width: 48
            height: 48
            radius: 24
            visible: badge.frame > 1
            color: [Theme.brand, Theme.good, Theme.warm, Theme.notice, Theme.ink][badge.status]
            border.color: Theme.surface
            border.width: 3

            Icon {
                anchors.centerIn: parent
                size: 30
                color: Theme.white
                text: ["close", "check", "schedule", "event_busy", "more_horiz"][badge.status]
            }
        }
    }
}
