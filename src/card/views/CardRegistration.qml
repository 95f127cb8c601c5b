import QtQuick
import Tirvo.Display
import Tirvo.Look

// The two steps of the card registration. The second slides up over the first. The app fits both
// to a low stage: the first rises under the top bar, its drawing gives up height, and on a wide
// stage the field and the button move beside the drawing; the second rises, on a wide stage its
// answers stand in two columns, and on a low one as well its heading takes one line and its rows
// close up.
Clip {
    id: registration

    // The app sets these. What they are for a stage with the room:
    property real stepTop: 0
    property real stepHeight: 1490
    property bool wide: false
    property real art: 440
    property real lift: 0 // how far what lies below the drawing rises
    property real columnTop: 0 // of the note, the field and the button beside the drawing
    property real detailsTop: 0
    property real detailsHeight: 1490
    property bool twoColumns: false
    property bool compact: false
    // The second step's rows, from its top: its answers by rows, from the first, and the button's.
    property var rows: [304, 512, 720, 928, 1136, 1318]

    readonly property real artTop: 290
    readonly property real fullArt: 440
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
        boxHeight: registration.stepHeight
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

    readonly property real leftX: twoColumns ? -870 : -420
    readonly property real rightX: twoColumns ? 30 : -420

    Item {
        y: registration.detailsTop

        RegistrationStep {
            id: details
            objectName: "nameinfo"
            number: 2
            title: Lang.pick("Your details", "ข้อมูลของคุณ")
            action: Lang.pick("Register", "ลงทะเบียน")
            boxWidth: registration.twoColumns ? 1800 : 960
            boxHeight: registration.detailsHeight
            compact: registration.compact
            actionX: registration.rightX
            actionY: registration.rows[5]

            Typed {
                name: "txt1"
                x: registration.leftX
                y: registration.rows[0]
                width: 408
                caption: Lang.pick("First name", "ชื่อ")
            }
            Typed {
                name: "txt2"
                x: registration.leftX + 432
                y: registration.rows[0]
                width: 408
                caption: Lang.pick("Last name", "นามสกุล")
            }
            Chosen {
                objectName: "btnset1"
                name: "txt3"
                x: registration.leftX
                y: registration.rows[1]
                caption: Lang.pick("Birthday", "วันเกิด")
                icon: "cake"
            }
            Chosen {
                objectName: "btnset2"
                name: "txt4"
                x: registration.leftX + 432
                y: registration.rows[1]
                caption: Lang.pick("Gender", "เพศ")
                icon: "expand_more"
            }
            Typed {
                name: "txt5"
                x: registration.leftX
                y: registration.rows[2]
                caption: Lang.pick("Email", "อีเมล")
                icon: "mail_outline"
                hints: Qt.ImhEmailCharactersOnly
            }
            Typed {
                name: "txt6"
                x: registration.rightX
                y: registration.rows[3]
                caption: Lang.pick("Username", "ชื่อบัญชีผู้ใช้งาน")
                icon: "person_outline"
                hints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            }
            Typed {
                name: "txt7"
                x: registration.rightX
                y: registration.rows[4]
                caption: Lang.pick("Password (at least 6 characters)", "รหัสผ่าน (อย่างน้อย 6 ตัวอักษร)")
                icon: "lock_outline"
            }
        }
    }
}
