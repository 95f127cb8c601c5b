import QtQuick
import Tirvo.Display
import Tirvo.Look

// The two steps of the card registration. The second slides up over the first. Where the stage is
// too low for the first, it rises under the top bar, and then its drawing gives up height; where
// even that is not enough and the stage is wide, the field and the button move beside the drawing.
Clip {
    id: registration

    /// What the stage shows of the registration at rest, between the bars, from its origin down.
    property real roomTop: -110
    property real roomBottom: 1800

    readonly property real margin: 40
    readonly property real stepHeight: 1490
    readonly property real artTop: 290
    readonly property real fullArt: 440
    readonly property real leastArt: 240
    readonly property real wideEnough: 1880

    readonly property real stepTop: Math.min(0, Math.max(roomTop + margin, roomBottom - margin - stepHeight))
    readonly property real room: roomBottom - margin - stepTop
    readonly property real missing: Math.max(0, stepHeight - room)
    readonly property bool wide: fullArt - missing < leastArt && Viewport.width >= wideEnough
    readonly property real art: wide ? Math.min(fullArt, room - artTop - margin)
                                     : Math.max(leastArt, fullArt - missing)
    /// How far what lies below the drawing rises, where it stays below it.
    readonly property real lift: fullArt - art
    /// Beside the drawing: the note, the field and the button, from the note's top.
    readonly property real columnHeight: 552
    readonly property real columnTop: (room - columnHeight) / 2
    readonly property real columnX: wide ? 30 : -420
    component Typed: RegistrationSlot {
        id: typed

        property alias name: entry.objectName
        property alias hints: entry.inputMethodHints

        x: -420
        lit: entry.activeFocus

        Entry { id: entry; x: 32; width: typed.width - (typed.icon ? 124 : 64) }
    }
    component Chosen: RegistrationSlot {
        id: chosen

        property alias name: answer.objectName

        width: 408

        Label { id: answer; x: 32; width: chosen.width - 124; height: chosen.height }
        Highlight { objectName: "btn"; radius: 32 }
    }

    RegistrationStep {
        id: phoneStep
        objectName: "main"
        y: registration.stepTop
        // The second step covers it once there, however the first was fitted.
        visible: !details.visible || details.y !== 0
        number: 1
        title: Lang.pick("Register your card", "ลงทะเบียนบัตรสมาชิก")
        action: Lang.pick("Continue", "ถัดไป")
        boxWidth: registration.wide ? 1800 : 960
        boxHeight: registration.wide ? registration.room : registration.stepHeight - registration.lift
        headX: registration.wide ? -450 : 0
        actionX: registration.columnX
        actionY: registration.wide ? registration.columnTop + 440 : 1318 - registration.lift

        Item {
            enabled: false

            Icon {
                x: -phoneStep.boxWidth / 2 + 30
                y: 26
                width: Theme.touch
                height: Theme.touch
                color: Theme.text
                text: "arrow_back"
            }
            Item {
                x: phoneStep.headX
                y: registration.artTop
                scale: registration.art / registration.fullArt
                transformOrigin: Item.TopLeft

                Box { x: -220; width: 440; height: 440; radius: 220; color: Theme.well }
                Box {
                    x: -170
                    y: 112
                    width: 340
                    height: 216
                    radius: 28
                    rotation: -8
                    antialiasing: true
                    color: Theme.brand

                    Label { x: 30; y: 18; color: Theme.white; font.pixelSize: Theme.heading; font.bold: true; text: "tirvo" }
                    Box { x: 30; y: 140; width: 150; height: 14; radius: 7; color: "#B3FFFFFF" }
                    Box { x: 30; y: 168; width: 96; height: 14; radius: 7; color: "#66FFFFFF" }
                    Icon { x: 250; y: 126; size: 60; color: Theme.white; text: "favorite" }
                }
            }
            Label {
                x: registration.columnX
                y: registration.wide ? registration.columnTop : 770 - registration.lift
                width: 840
                height: 150
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: Lang.pick("Your mobile number will be\nyour member number.",
                                "หมายเลขโทรศัพท์มือถือของคุณ\nจะเป็นหมายเลขสมาชิก")
            }
        }
        Typed {
            name: "txt"
            x: registration.columnX
            y: registration.wide ? registration.columnTop + 250 : 1060 - registration.lift
            caption: Lang.pick("Mobile phone number", "หมายเลขโทรศัพท์มือถือ")
            icon: "smartphone"
            hints: Qt.ImhDialableCharactersOnly
        }
        Highlight {
            objectName: "btnbackmenu"
            x: -phoneStep.boxWidth / 2 + 30
            y: 26
            width: Theme.touch
            height: Theme.touch
        }
    }

    RegistrationStep {
        id: details
        objectName: "nameinfo"
        number: 2
        title: Lang.pick("Your details", "ข้อมูลของคุณ")
        action: Lang.pick("Register", "ลงทะเบียน")

        Typed { name: "txt1"; y: 304; width: 408; caption: Lang.pick("First name", "ชื่อ") }
        Typed { name: "txt2"; x: 12; y: 304; width: 408; caption: Lang.pick("Last name", "นามสกุล") }
        Chosen {
            objectName: "btnset1"
            name: "txt3"
            x: -420
            y: 512
            caption: Lang.pick("Birthday", "วันเกิด")
            icon: "cake"
        }
        Chosen {
            objectName: "btnset2"
            name: "txt4"
            x: 12
            y: 512
            caption: Lang.pick("Gender", "เพศ")
            icon: "expand_more"
        }
        Typed {
            name: "txt5"
            y: 720
            caption: Lang.pick("Email", "อีเมล")
            icon: "mail_outline"
            hints: Qt.ImhEmailCharactersOnly
        }
        Typed {
            name: "txt6"
            y: 928
            caption: Lang.pick("Username", "ชื่อบัญชีผู้ใช้งาน")
            icon: "person_outline"
            hints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        }
        Typed {
            name: "txt7"
            y: 1136
            caption: Lang.pick("Password (at least 6 characters)", "รหัสผ่าน (อย่างน้อย 6 ตัวอักษร)")
            icon: "lock_outline"
        }
    }
}
