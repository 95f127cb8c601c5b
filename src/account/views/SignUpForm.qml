import QtQuick
import Tirvo.Look

AccountSheet {
    id: form

    sheetHeight: 950
    title: Lang.pick("Sign up", "สมัครสมาชิก")
    subtitle: Lang.pick("Collect points from your first visit.", "สะสมคะแนนได้ตั้งแต่การซื้อครั้งแรก")
    action: title
    warnings: [
        Lang.pick("We could not sign you up with this number.", "ไม่สามารถสมัครสมาชิกด้วยเบอร์นี้ได้"),
        Lang.pick("A phone number has at least 10 digits.", "เบอร์โทรศัพท์ต้องมีอย่างน้อย 10 หลัก"),
        Lang.pick("Please fill in both fields.", "กรุณากรอกข้อมูลให้ครบทั้งสองช่อง")
    ]

    AccountField {
        y: form.sheetTop + 250
        name: "phone"
        icon: "phone"
        hints: Qt.ImhDigitsOnly
        placeholder: Lang.pick("Phone number", "เบอร์โทรศัพท์")
    }
    AccountField {
        y: form.sheetTop + 402
        name: "nid"
        icon: "badge"
        hints: Qt.ImhDigitsOnly
        placeholder: Lang.pick("National ID number", "เลขประจำตัวประชาชน")
    }

    ConsentCheckBox { objectName: "ind"; x: toggle.x + 54; y: toggle.y + 32 }
    Label {
        x: toggle.x + 132
        y: toggle.y
        width: toggle.width - 140
        height: toggle.height
        font.pixelSize: Theme.detail
        text: Lang.pick("I accept the PDPA terms", "ฉันยอมรับข้อตกลง PDPA")
    }
    Highlight { id: toggle; objectName: "b3"; x: -440; y: form.sheetTop + 556; width: 600; height: Theme.touch; radius: 36 }

    Label {
        anchors.fill: link
        color: Theme.accent
        font.pixelSize: Theme.detail
        font.bold: true
        font.underline: true
        horizontalAlignment: Text.AlignHCenter
        text: Lang.pick("Read terms", "อ่านข้อตกลง")
    }
    Highlight { id: link; objectName: "b0"; x: 180; y: toggle.y; width: 260; height: Theme.touch; radius: 36 }
}
