import QtQuick
import Tirvo.Look

// The card's body: the face of the member's level, or the wallet side. Each is one picture, because
// every large item costs dearly while the card is turned.
Level {
    id: body

    property point mainLight
    property point secondLight
    property real shadowShift

    // How bright the sheen is at that share of the card's width. Held level, the card has none.
    function sheenAt(share: real): color {
        const glow = light => {
            const across = (share - 0.5 - light.x / 1200) / 0.22
            const along = (light.y - 550) / 900
            return Math.min(1, Math.abs(light.x) / 200) * Math.exp(-across * across - along * along)
        }
        return Qt.rgba(1, 1, 1, 0.2 * glow(mainLight) + 0.07 * glow(secondLight))
    }

    Item {
        x: -480
        y: -757

        Image { x: body.shadowShift - 20; y: 1290; enabled: false; source: "card-shadow.svg" }
        Image { visible: !wallet.visible; source: body.face }
        Rectangle {
            visible: !wallet.visible && body.mainLight.x !== 0
            width: 960
            height: 1400
            radius: Theme.cardRadius
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop { position: 0; color: body.sheenAt(0) }
                GradientStop { position: 0.125; color: body.sheenAt(0.125) }
                GradientStop { position: 0.25; color: body.sheenAt(0.25) }
                GradientStop { position: 0.375; color: body.sheenAt(0.375) }
                GradientStop { position: 0.5; color: body.sheenAt(0.5) }
                GradientStop { position: 0.625; color: body.sheenAt(0.625) }
                GradientStop { position: 0.75; color: body.sheenAt(0.75) }
                GradientStop { position: 0.875; color: body.sheenAt(0.875) }
                GradientStop { position: 1; color: body.sheenAt(1) }
            }
        }
    }
    WalletSide { id: wallet; objectName: "black"; y: -757 }
}
