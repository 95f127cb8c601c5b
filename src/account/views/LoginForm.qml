import QtQuick
import Tirvo.Display
import Tirvo.Look

AccountSheet {
    id: form

    sheetHeight: 810
    title: Lang.pick("Log in", "เข้าสู่ระบบ")
    subtitle: Lang.pick("Welcome back. Your card is waiting.", "ยินดีต้อนรับกลับมา บัตรสมาชิกรอคุณอยู่")
    action: title
    warnings: [Lang.pick("The user name or password is not right.", "ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง")]

    AccountField {
        y: form.sheetTop + 250
        name: "usertxt"
        icon: "person"
        hints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        placeholderName: "useru"
        placeholder: Lang.pick("User name", "ชื่อผู้ใช้")
    }
    AccountField {
        id: password
        y: form.sheetTop + 402
        name: "pwdtxt"
        icon: "lock"
        hints: Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        roomAtEnd: 124
        placeholderName: "pwdu"
        placeholder: Lang.pick("Password", "รหัสผ่าน")
    }
    Clip {
        id: eye
        objectName: "eye"
        x: password.x + password.width - 124
        y: password.y

        Area { width: 124; height: 124 }
        Icon {
            x: 35
            y: 35
            size: 54
            color: eye.frame === 2 ? Theme.accent : Theme.quiet
            text: eye.frame === 2 ? "visibility" : "visibility_off"
        }
    }
}
