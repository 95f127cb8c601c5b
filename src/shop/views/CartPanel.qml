import QtQuick
import Tirvo.Core
import Tirvo.Look

SidePanel {
    id: cart

    readonly property real summaryWidth: span - 200 / mul - 195 - contentLeft

    listX: 180
    buttonY: -90

    heading: PanelTitles {
        objectName: "txt"
        x: cart.contentLeft
        y: -40
        textWidth: cart.contentWidth
        lineSize: Theme.body
        titleFirst: false
    }

    Icon {
        objectName: "emptynote"
        x: cart.contentLeft + (cart.contentWidth - size) / 2
        y: (cart.headerY + 160 + cart.barY - cart.barRise - size) / 2
        size: 260
        enabled: false
        color: Theme.line
        text: "shopping_basket"
    }

    summary: [
        Caption {
            objectName: "txt"
            x: cart.contentLeft
            y: -220
            width: cart.contentWidth
            height: 66
            color: Theme.quiet
            horizontalAlignment: Text.AlignLeft
        },
        Label {
            id: currency
            x: cart.contentLeft
            y: -150
            height: Theme.touch
            font.pixelSize: Theme.title
            text: "฿"
        },
        Label {
            objectName: "t"
            x: currency.x + currency.width + 6
            y: -150
            width: cart.summaryWidth - currency.width - 6
            height: Theme.touch
            font.pixelSize: Theme.title
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.caption
        },
        Label {
            objectName: "pricefrom"
            x: cart.contentLeft
            y: -30
            width: cart.contentWidth
            height: 56
            color: Theme.warm
            font.pixelSize: Theme.detail
        }
    ]
}
