import QtQuick

// The card's body: the face of the member's level, or the wallet side. Each is one picture, because
// every large item costs dearly while the card is turned.
Level {
    id: body

    property Item mainLight
    property Item secondLight
    property real shadowShift

    // The streak of a light. Held level, the card has none.
    component Sheen: Image {
        property Item light

        x: 480 - width / 2 + light.x * 0.41
        height: 1400
        opacity: Math.min(1, Math.abs(light.x) / 200) * (1 - Math.abs(light.y - 550) / 1200)
        smooth: false
        source: "card-sheen.svg"
    }

    Item {
        x: -480
        y: -757

        CardArt {
            x: body.shadowShift - 20
            y: 1290
            width: 1000
            height: 150
            enabled: false
            smooth: false
            ready: body.visible
            art: "card-shadow.svg"
        }
        CardArt {
            visible: !wallet.visible
            ready: body.visible
            art: body.face

            Sheen { light: body.mainLight; width: 300 }
            Sheen { light: body.secondLight; width: 110 }
        }
    }
    WalletSide { id: wallet; objectName: "black"; y: -757; ready: body.visible }
}
