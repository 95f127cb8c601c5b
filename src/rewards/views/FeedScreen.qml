import QtQuick
import Tirvo.Display
import Tirvo.Look

// The news: a list that moves inside the panel.
Clip {
    Clip {
        objectName: "nonews"
        y: 360
        enabled: false

        Icon { x: -size / 2; size: 160; color: Theme.faint; text: "article" }
        Label {
            x: -width / 2
            y: 180
            width: 880
            height: 80
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
            text: Lang.pick("No news just now", "ยังไม่มีข่าวสาร")
        }
    }
    Clip { objectName: "boxplace"; culling: true }
}
