import QtQuick
import Tirvo.Display
import Tirvo.Look

SettingPage {
    // Frame 2 while the account is linked.
    component Link: Clip {
        id: link

        property alias icon: glyph.text
        property alias service: service.text
        property alias nameField: name.objectName

        readonly property bool linked: frame === 2

        SettingCard {
            id: card
            height: 190

            Icon { id: glyph; x: 44; y: 61; size: 68; color: link.linked ? Theme.accent : Theme.faint }
            Label { id: service; x: 148; y: name.text === "" ? 62 : 34; width: 480; height: 66; font.bold: true }
            Label { id: name; x: 148; y: 98; width: 480; height: 58; color: Theme.quiet; font.pixelSize: Theme.detail }
            Pill {
                x: 656
                y: 59
                width: 264
                height: 72
                color: link.linked ? Theme.goodTint : Theme.well
                textColor: link.linked ? Theme.good : Theme.quiet
                textSize: Theme.caption
                text: link.linked ? Lang.pick("Linked", "เชื่อมต่อแล้ว") : Lang.pick("Not linked", "ยังไม่เชื่อมต่อ")
            }
        }
        Highlight { objectName: "l"; x: card.x; width: card.width; height: card.height; radius: card.radius }
    }

    title: Lang.pick("Linked accounts", "บัญชีที่เชื่อมต่อ")
    buttons: [
        Link { objectName: "b1"; y: 170; icon: "people"; service: "Facebook"; nameField: "t1" },
        Link { objectName: "b2"; y: 384; icon: "chat"; service: "LINE"; nameField: "t2" }
    ]
}
