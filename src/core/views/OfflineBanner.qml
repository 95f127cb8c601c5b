import QtQuick
import Tirvo.Display
import Tirvo.Look

// A strip that slides out from under the top bar.
Clip {
    enabled: false

    Box {
        x: -width / 2
        y: -200
        width: Viewport.width
        height: 237
        color: Theme.noticeTint
    }
    Icon { x: words.x - size - 16; y: words.y + (words.height - size) / 2; size: 42; color: Theme.notice; text: "cloud_off" }
    Label {
        id: words
        x: 29 - width / 2
        // The top bar leaves more of the strip uncovered in landscape.
        y: (Viewport.width > Viewport.height ? -26 : -1) - height / 2
        height: 75
        color: Theme.notice
        font.pixelSize: Theme.detail
        font.bold: true
        text: Lang.pick("No connection. You are offline.", "ไม่มีการเชื่อมต่อ คุณกำลังออฟไลน์")
    }
}
