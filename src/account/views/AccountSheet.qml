import QtQuick
import Tirvo.Display
import Tirvo.Look

// What the login and the sign-up form share, around the origin: the ground, the heading with the
// close button `b2`, and at the foot the warning over the submit button `b1`.
Translated {
    id: sheet

    property real sheetHeight
    property alias title: heading.text
    property alias subtitle: subheading.text
    property alias action: submit.text
    property var warnings: [] // one for each frame of `warn`

    readonly property real sheetTop: -sheetHeight / 2

    component Notice: Clip {
        property alias text: words.text

        x: -420
        enabled: false

        Icon { y: 20; size: 44; text: "error_outline" }
        Label {
            id: words
            x: 60
            width: 780
            height: 84
            color: Theme.accent
            font.pixelSize: Theme.detail
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 26
        }
    }

    Themed {
        objectName: "bg"

        Box {
            x: -width / 2
            y: sheet.sheetTop
            width: 960
            height: sheet.sheetHeight
            radius: Theme.panelRadius
            color: Theme.surface
        }
    }
    Label {
        id: heading
        x: -420
        y: sheet.sheetTop + 44
        width: 700
        height: 110
        font.pixelSize: Theme.title
        font.bold: true
    }
    Label {
        id: subheading
        x: -420
        y: heading.y + 106
        width: 840
        height: 60
        color: Theme.quiet
        font.pixelSize: Theme.detail
    }

    Box {
        id: close
        x: 324
        y: heading.y + 7
        width: 96
        height: 96
        radius: 48
        color: Theme.well

        Icon { anchors.centerIn: parent; size: 54; color: Theme.text; text: "close" }
    }
    Highlight { objectName: "b2"; x: close.x - 12; y: close.y - 12; width: Theme.touch; height: Theme.touch }

    Notice { id: warn; objectName: "warn"; y: submit.y - 94; text: sheet.warnings[warn.frame - 1] ?? "" }
    Notice {
        objectName: "noreply"
        y: warn.y
        text: Lang.pick("No reply from the server. Please try again.", "ไม่ได้รับการตอบกลับจากระบบ กรุณาลองอีกครั้ง")
    }
    Notice {
        objectName: "unconfirmed"
        y: warn.y
        text: Lang.pick("The last log-out is not finished yet. Please try again later.",
                        "การออกจากระบบครั้งก่อนยังไม่เสร็จสิ้น กรุณาลองใหม่ภายหลัง")
    }
    Notice {
        objectName: "onitsway"
        y: warn.y
        text: Lang.pick("An earlier request is still on its way. Try again in a minute.",
                        "คำขอก่อนหน้ายังส่งไม่เสร็จ กรุณาลองใหม่ในอีกหนึ่งนาที")
    }

    Pill { id: submit; x: -420; y: sheet.sheetHeight / 2 - 56 - height; width: 840; height: Theme.touch }
    Themed {
        objectName: "loadshow"
        x: submit.x + submit.width - 64
        y: submit.y + submit.height / 2

        Spinner { size: 60; color: Theme.white }
    }
    Highlight { objectName: "b1"; x: submit.x; y: submit.y; width: submit.width; height: submit.height }
}
