import QtQuick
import Tirvo.Display
import Tirvo.Look

// The logo intro, and the welcome buttons over their animation.
Clip {
    Clip { objectName: "vid" }

    Clip {
        objectName: "logo"

        Clip {
            objectName: "inside"
            frames: 92

            LogoIntroInner { objectName: "inside" }
        }
    }

    Clip {
        objectName: "btnlist"

        Themed {
            objectName: "inside"

            Pill { id: login; x: -420; y: -290; width: 840; height: 128; text: Lang.pick("Log in", "เข้าสู่ระบบ") }
            Pill {
                id: signUp
                x: -420
                y: -128
                width: 840
                height: 128
                color: Theme.surface
                border.width: 3
                border.color: Theme.accent
                textColor: Theme.accent
                text: Lang.pick("Sign up", "สมัครสมาชิก")
            }
        }
        Highlight { objectName: "b1"; x: login.x; y: login.y; width: login.width; height: login.height }
        Highlight { objectName: "b2"; x: signUp.x; y: signUp.y; width: signUp.width; height: signUp.height }
    }
}
