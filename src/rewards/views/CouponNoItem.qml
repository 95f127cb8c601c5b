import QtQuick
import Tirvo.Display
import Tirvo.Look

// What a tab without rows shows, across both columns.
Clip {
    Themed {
        objectName: "inside"

        Box { x: 370; y: 170; width: 260; height: 260; radius: 130; color: Theme.surface }
        Icon { x: 430; y: 230; size: 140; color: Theme.faint; text: "card_giftcard" }
        Translated {
            objectName: "inside"

            Label {
                y: 460
                width: 1000
                height: 90
                color: Theme.quiet
                horizontalAlignment: Text.AlignHCenter
                text: Lang.pick("Nothing here yet", "ยังไม่มีรายการ")
            }
        }
    }
}
