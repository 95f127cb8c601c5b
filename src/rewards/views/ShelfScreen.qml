import Tirvo.Core
import Tirvo.Display

Clip {
    ScreenTitle { objectName: "txt"; x: -490 }
    Clip { objectName: "boxplace"; y: 330 }
}
