import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// A header over a grid of boxes: the badges screen, and the shelf.
Clip {
    Themed {
        objectName: "txt"
        x: -525

        ScreenTitle { x: 35 }
    }
    Clip { objectName: "boxplace"; y: 330; culling: true }
}
