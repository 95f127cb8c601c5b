import QtQuick
import Tirvo.Display
import Tirvo.Look

// The two steps of the card registration. The second slides up over the first.
Clip {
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
        objectName: "main"
        number: 1
        title: Lang.pick("Register your card", "ลงทะเบียนบัตรสมาชิก")
        action: Lang.pick("Continue", "ถัดไป")

        Item {
            enabled: false

            Icon { x: -450; y: 26; width: Theme.touch; height: Theme.touch; color: Theme.text; text: "arrow_back" }
            Box { x: -220; y: 290; width: 440; height: 440; radius: 220; color: Theme.well }
            Box {
                x: -170
                y: 402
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
            Label {
                x: -420
                y: 770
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
            y: 1060
            caption: Lang.pick("Mobile phone number", "หมายเลขโทรศัพท์มือถือ")
            icon: "smartphone"
            hints: Qt.ImhDialableCharactersOnly
        }
        Highlight { objectName: "btnbackmenu"; x: -450; y: 26; width: Theme.touch; height: Theme.touch }
    }

    RegistrationStep {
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
