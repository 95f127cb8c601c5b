import QtQuick
import Tirvo.Look

// Asks the user to wait.
Modal {
    id: sheet

    SheetPanel {
        id: panel
        modal: sheet
        width: 760
        height: message.y + message.room + padding + 16

        Spinner {
            x: panel.width / 2
            y: 132
            size: 120
            color: Theme.accent
        }
        SheetTitle {
            id: title
            x: panel.padding
            y: 228
            width: panel.width - 2 * x
        }
        SheetText {
            id: message
            objectName: "message"
            x: title.x
            y: title.y + title.room + 8
            width: title.width
            color: Theme.quiet
        }
    }
}
