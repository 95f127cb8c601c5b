import QtQuick
import Tirvo.Display
import Tirvo.Look

// The app sets where the delivery row is, and moves what lies below it.
SidePanel {
    id: ship

    property real deliveryY: 470

    readonly property real gap: (span - 460) / 4
    readonly property real boxWidth: Math.min(gap + 125 - 16, 420)

    // The x of a box, counted from 0; a separator lies at a half.
    function column(index: real): real {
        return 160 + gap + index * (gap + 125)
    }

    component DeliveryBox: ChoiceBox {
        pictures: ["", "storefront", "delivery_dining", "local_shipping"]
        footed: true
    }
    component PaymentBox: ChoiceBox {
        pictures: ["payments", "account_balance_wallet", "qr_code_2"]
    }
    component Separator: Clip {
        Area { x: -6; width: 12; height: 280 }
    }

    face: 2
    // The bar holds nothing but the button.
    buttonY: (Viewport.height - barY - barRise) / 2

    heading: PanelTitles {
        objectName: "txt"
        x: ship.contentLeft
        y: -40
        textWidth: ship.contentWidth
    }

    content: [
        PickupGroup {
            objectName: "grouppick"
            x: ship.contentLeft
            branchWidth: ship.span - 300 - 130 / ship.mul
            timeWidth: ship.span - 300
        },

        DeliveryBox {
            objectName: "d1"
            x: ship.column(0)
            y: ship.deliveryY
            boxWidth: ship.boxWidth
        },
        DeliveryBox {
            objectName: "d2"
            x: ship.column(1)
            y: ship.deliveryY
            boxWidth: ship.boxWidth
        },
        DeliveryBox {
            objectName: "d3"
            x: ship.column(2)
            y: ship.deliveryY
            boxWidth: ship.boxWidth
        },
        Separator { objectName: "l1"; x: ship.column(0.5); y: ship.deliveryY },
        Separator { objectName: "l2"; x: ship.column(1.5); y: ship.deliveryY },

        Clip {
            objectName: "headpay"
            x: ship.contentLeft

            Themed { objectName: "bg"; Area { width: ship.span - 150; height: 160 } }
            PanelTitles {
                objectName: "txt"
                y: -20
                textWidth: ship.contentWidth
                titleSize: Theme.heading
            }
        },
        PaymentBox { objectName: "p1"; x: ship.column(0); boxWidth: ship.boxWidth },
        PaymentBox { objectName: "p2"; x: ship.column(1); boxWidth: ship.boxWidth },
        PaymentBox { objectName: "p3"; x: ship.column(2); boxWidth: ship.boxWidth },
        Separator { objectName: "lp1"; x: ship.column(0.5) },
        Separator { objectName: "lp2"; x: ship.column(1.5) }
    ]
}
