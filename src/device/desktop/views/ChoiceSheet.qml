import QtQuick
import Tirvo.Look

// An alert or, docked, an action sheet. `options` and `footer` hold ChoiceRows.
Modal {
    id: sheet

    property alias docked: panel.docked
    readonly property int rowPitch: Theme.touch + 20

    SheetPanel {
        id: panel
        modal: sheet
        height: footer.y + footer.height + padding

        ScrollBox {
            id: scroll
            y: panel.padding
            width: panel.width
            height: Math.min(extent, Math.min(panel.tallest, 1640) - footer.height - 2 * panel.padding)
            extent: options.y + options.children.length * sheet.rowPitch

            SheetTitle {
                id: title
                x: panel.padding
                width: footer.width
            }
            SheetText {
                id: message
                objectName: "message"
                x: panel.padding
                y: title.room + (title.text && text ? 16 : 0)
                width: footer.width
                color: title.text ? Theme.quiet : Theme.text
            }
            Item {
                id: options
                objectName: "options"
                x: panel.padding
                y: message.y + message.room + (title.text || message.text ? 28 : -20)
                width: footer.width
            }
        }
        Item {
            id: footer
            objectName: "footer"
            x: panel.padding
            y: scroll.y + scroll.height
            width: panel.width - 2 * x
            height: children.length * sheet.rowPitch
        }
    }
}
