import Tirvo.Core
import Tirvo.Display
import Tirvo.Look

// What a tab without rows shows, across both columns.
Clip {
    Themed {
        objectName: "inside"

        Translated {
            objectName: "inside"

            EmptyNote {
                x: 500
                y: 170
                icon: "card_giftcard"
                text: Lang.pick("Nothing here yet", "ยังไม่มีรายการ")
            }
        }
    }
}
