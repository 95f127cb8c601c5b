import QtQuick
import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// A pop-up that is one list, `boxplace`, which fades out under `cov` towards the close button.
PopupFrame {
    panelTop: -500
    middleHeight: 840

    Item {
        id: window
        x: -470
        y: -480
        width: 940
        height: 850
        clip: true

        Item {
            x: -window.x
            y: -window.y

            Clip { id: list; objectName: "boxplace"; x: -460; y: -470; culling: true }
        }
    }
    Icon {
        x: -size / 2
        y: -160
        size: 200
        visible: list.children.length === 0
        color: Theme.line
        text: "search_off"
    }
    Themed {
        objectName: "cov"
        enabled: false

        Box {
            x: window.x
            y: 280
            width: window.width
            height: 91
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.surface, 0) }
                GradientStop { position: 0.9; color: Theme.surface }
            }
        }
    }
}
