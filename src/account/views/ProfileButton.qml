import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// Opens the side menu, and wears the member's picture.
TopButton {
    icon: "person"

    Clip { objectName: "imgplace"; x: -62.5; y: -62.5; rounding: 62.5 }
    PictureSpinner { objectName: "loadshow"; diameter: 110 }
    Highlight { objectName: "cover"; x: -62.5; y: -62.5; width: 125; height: 125 }
}
