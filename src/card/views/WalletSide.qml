import QtQuick
import Tirvo.Display
import Tirvo.Look

// The back of the card, from the middle of its top edge: the balance and the pay QR.
Clip {
    id: wallet

    property bool ready // to be turned to

    component Centred: Label {
        x: -width / 2
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
    }
    component Press: Highlight {
        property Item over

        x: over.x
        y: over.y
        width: over.width
        height: over.height
        color: Theme.white
    }
    component Corner: Icon { y: 24; width: Theme.touch; height: Theme.touch; color: Theme.white }

    Translated {
        objectName: "bg"

        CardArt { x: -480; ready: wallet.ready; art: "face-wallet.svg" }
        Corner { id: back; x: -450; text: "arrow_back" }
        Corner { id: add; x: 330; text: "add" }
        Centred { y: 24; height: Theme.touch; font.pixelSize: Theme.heading; font.bold: true; text: "T Wallet" }
        Centred {
            y: 142
            height: 54
            color: "#B3AAA6"
            font.pixelSize: Theme.detail
            text: Lang.pick("Balance (THB)", "ยอดเงินคงเหลือ (บาท)")
        }
        Item {
            visible: !code.visible

            Box { x: -436; y: 332; width: 872; height: 872; radius: 48; color: "#14FFFFFF" }
            Icon { x: -90; y: 590; size: 180; color: "#B3AAA6"; text: "account_balance_wallet" }
            Centred {
                y: 800
                width: 760
                height: 140
                wrapMode: Text.Wrap
                text: Lang.pick("Your wallet is empty.\nTop up to pay by QR code.",
                                "ไม่มียอดเงินคงเหลือ\nเติมเงินเพื่อชำระด้วย QR")
            }
        }
        Pill { id: topUp; x: -436; y: 1244; width: 424; text: Lang.pick("Top up", "เติมเงิน") }
        Pill { id: history; x: 12; y: 1244; width: 424; color: "#4A4441"; text: Lang.pick("History", "ประวัติ") }
    }

    Centred {
        objectName: "t"
        y: 188
        width: 840
        height: 124
        font.pixelSize: Theme.figure
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.body
    }
    QrPlate { id: code; objectName: "qr"; y: 768; side: 840; ready: wallet.ready }

    Press { objectName: "btnback"; over: back }
    Press { objectName: "btnadd"; over: add }
    Press { objectName: "btntopup"; over: topUp }
    Press { objectName: "btnhis"; over: history }
}
