import QtQuick
import Tirvo.Look

// The camera's viewfinder.
CaptureSheet {
    id: sheet

    property bool live: false

    Fitted {
        objectName: "preview"
        y: sheet.barHeight
        width: sheet.width
        height: sheet.height - y
    }
    Spinner {
        x: sheet.width / 2
        y: sheet.height / 2
        visible: !sheet.live
        color: Theme.white
    }
    SheetButton {
        objectName: "shutter"
        x: (sheet.width - width) / 2
        y: sheet.height - height - 80
        width: 180
        height: 180
        style: SheetButton.Positive
        border.width: 10
        border.color: Theme.white
        icon: "photo_camera"
        usable: sheet.live
    }
}
