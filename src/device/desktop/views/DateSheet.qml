import QtQuick
import Tirvo.Look

// The date picker. `cells` holds the DateCells of the page shown.
Modal {
    id: sheet

    enum Page { Days, Months, Years }

    property int page: DateSheet.Days
    property var weekdays: []

    SheetPanel {
        id: panel
        modal: sheet
        width: 7 * Theme.touch + 2 * padding
        height: foot.y + Theme.touch + padding

        SheetTitle {
            id: title
            x: panel.padding
            y: panel.padding
            width: panel.width - 2 * x
        }
        Item {
            id: head
            x: panel.padding
            y: title.y + title.room + (title.text ? 36 : 0)

            SheetButton {
                objectName: "earlier"
                width: height
                color: "transparent"
                icon: "chevron_left"
            }
            SheetButton {
                objectName: "month"
                x: 130
                width: 340
                style: sheet.page === DateSheet.Months ? SheetButton.Positive : SheetButton.Default
            }
            SheetButton {
                objectName: "year"
                x: 490
                width: 220
                style: sheet.page === DateSheet.Years ? SheetButton.Positive : SheetButton.Default
            }
            SheetButton {
                objectName: "later"
                x: 720
                width: height
                color: "transparent"
                icon: "chevron_right"
            }
        }
        Row {
            x: panel.padding
            y: head.y + 140
            visible: sheet.page === DateSheet.Days

            Repeater {
                model: sheet.weekdays

                Label {
                    required property string modelData

                    width: Theme.touch
                    height: 60
                    text: modelData
                    color: Theme.quiet
                    font.pixelSize: Theme.detail
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        ScrollBox {
            y: head.y + (sheet.page === DateSheet.Days ? 200 : 140)
            width: panel.width
            height: foot.y - 20 - y
            extent: cells.height

            Item {
                id: cells
                objectName: "cells"
                x: panel.padding
                width: title.width
            }
        }
        Item {
            id: foot
            x: panel.padding
            y: head.y + 940

            SheetButton {
                objectName: "today"
                width: 220
                visible: text !== ""
                color: "transparent"
                textColor: Theme.accent
            }
            SheetButton {
                objectName: "close"
                x: 260
                width: 280
                style: SheetButton.Cancel
            }
            SheetButton {
                objectName: "accept"
                x: 560
                width: 280
                style: SheetButton.Positive
            }
        }
    }
}
