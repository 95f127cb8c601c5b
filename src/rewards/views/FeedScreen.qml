import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// The news: a list that moves inside the panel.
Clip {
    EmptyNote {
        objectName: "nonews"
        y: 320
        enabled: false
        icon: "article"
        text: Lang.pick("No news just now", "ยังไม่มีข่าวสาร")
    }
    Clip { objectName: "boxplace"; culling: true }
}
