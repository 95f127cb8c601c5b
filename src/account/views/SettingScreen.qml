import QtQuick
import Tirvo.Display
import Tirvo.Look

// The rows' faces are drawn `inside`; `b1` to `b7` lie over them and take the presses.
Translated {
    id: screen

    readonly property real pageHeight: 1560

    component Face: Item {
        id: face

        property alias icon: glyph.text
        property alias text: caption.text
        property alias color: caption.color
        property bool first: false
        property bool leadsOn: true

        x: -width / 2
        width: 960
        height: 140

        Box { visible: !face.first; x: 136; width: face.width - x - 2; height: 2; color: Theme.line }
        Icon { id: glyph; x: 42; y: 41; size: 58 }
        Label { id: caption; x: 136; width: 540; height: face.height }
        Icon { visible: face.leadsOn; x: 872; y: 42; size: 56; color: Theme.faint; text: "chevron_right" }
    }
    component Press: Highlight {
        required property Item over

        x: over.x
        y: over.y
        width: over.width
        height: over.height
        radius: Theme.rowRadius
    }
    component Group: Label {
        x: -440
        width: 880
        height: 70
        color: Theme.quiet
        font.pixelSize: Theme.detail
        font.bold: true
    }

    Themed {
        objectName: "inside"

        Area { x: -480; width: 960; height: screen.pageHeight }
        Label {
            x: -480
            y: 8
            width: 960
            height: 120
            font.pixelSize: Theme.title
            font.bold: true
            text: Lang.pick("Settings", "ตั้งค่า")
        }

        Group { y: 150; text: Lang.pick("Account", "บัญชี") }
        SettingCard { y: 230; height: 280 }
        Face { id: personal; y: 230; first: true; icon: "person"; text: Lang.pick("Personal details", "ข้อมูลส่วนตัว") }
        Face { id: social; y: 370; icon: "link"; text: Lang.pick("Linked accounts", "บัญชีที่เชื่อมต่อ") }

        Group { y: 550; text: Lang.pick("App", "แอป") }
        SettingCard { y: 630; height: 560 }
        Face {
            id: language
            y: 630
            first: true
            leadsOn: false
            icon: "language"
            text: Lang.pick("Language", "ภาษา")

            Label { x: 920 - width; height: language.height; color: Theme.quiet; text: Lang.pick("English", "ไทย") }
        }
        Face { id: notifications; y: 770; icon: "notifications"; text: Lang.pick("Notifications", "การแจ้งเตือน") }
        Face { id: night; y: 910; leadsOn: false; icon: "nights_stay"; text: Lang.pick("Night mode", "โหมดกลางคืน") }
        Face { id: theme; y: 1050; icon: "palette"; text: Lang.pick("Theme", "ธีม") }

        SettingCard { y: 1250; height: 140 }
        Face {
            id: logOut
            y: 1250
            first: true
            leadsOn: false
            icon: "logout"
            color: Theme.accent
            text: Lang.pick("Log out", "ออกจากระบบ")
        }
    }

    Press { objectName: "b1"; over: personal }
    Press { objectName: "b2"; over: social }
    Press { objectName: "b3"; over: logOut }
    Press { objectName: "b4"; over: language }
    Press { objectName: "b5"; over: notifications }
    Press { objectName: "b6"; over: night }
    Press { objectName: "b7"; over: theme }
    OnOffSwitch { objectName: "sw"; x: 440; y: night.y + night.height / 2 }

    Clip {
        objectName: "ver"
        y: 1430
        enabled: false

        Label {
            objectName: "txt"
            x: -width / 2
            width: 960
            height: 60
            color: Theme.quiet
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // The mask keeps the parked pages out of sight on a stage of any width.
    Item {
        x: -width / 2
        width: 1080
        height: screen.pageHeight
        clip: true

        Clip {
            x: 540

            Clip {
                objectName: "shadow"
                z: 1
                enabled: false

                Box {
                    x: -width
                    width: 300
                    height: screen.pageHeight
                    gradient: Gradient {
                        orientation: Gradient.Horizontal

                        GradientStop { position: 0; color: Qt.alpha(Theme.shade, 0) }
                        GradientStop { position: 0.5; color: Qt.alpha(Theme.shade, 0.08) }
                        GradientStop { position: 1; color: Qt.alpha(Theme.shade, 0) }
                    }
                }
            }
            PersonalPage { objectName: "personal"; height: screen.pageHeight }
            SocialPage { objectName: "social"; height: screen.pageHeight }
            ThemePage { objectName: "theme"; height: screen.pageHeight }
        }
    }
}
