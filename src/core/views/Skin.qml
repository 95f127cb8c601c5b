import QtQuick
import Tirvo.Display
import Tirvo.Look

// Passes what the app decides about theme, language and size on to every view.
Item {
    Clip { id: skin; objectName: "skin" }
    Clip { id: language; objectName: "language" }
    Item {
        id: viewport
        objectName: "viewport"

        property real zoom: 1
        property real windowZoom: 0

        width: 1080
        height: 2160
    }

    Binding { target: Theme; property: "frame"; value: skin.frame }
    Binding { target: Theme; property: "night"; value: skin.phase }
    Binding { target: Lang; property: "frame"; value: language.frame }
    Binding { target: Viewport; property: "width"; value: viewport.width }
    Binding { target: Viewport; property: "height"; value: viewport.height }
    Binding { target: Viewport; property: "zoom"; value: viewport.zoom }
    Binding { target: Viewport; property: "windowZoom"; value: viewport.windowZoom }
}
