import QtQuick
import Tirvo.Display
import Tirvo.Look

// The mark comes in, then rises to make room for the name.
Clip {
    id: intro

    // How far the move between two frames has come, easing out.
    function between(now: int, first: int, last: int): real {
        return 1 - Math.pow(1 - Math.min(1, Math.max(0, (now - first) / (last - first))), 4)
    }

    readonly property real risen: between(frame, 34, 76)

    frames: 92

    LogoMark { y: -260 * intro.risen; frame: intro.frame }

    Themed {
        objectName: "t"
        y: 60 * (1 - intro.risen)
        opacity: intro.risen

        Wordmark { y: -120; size: 170; color: Theme.text }
        Label {
            x: -width / 2
            y: 96
            color: Theme.quiet
            opacity: intro.between(intro.frame, 56, 92)
            text: Lang.pick("Good things, close to home", "ของดี ใกล้บ้านคุณ")
        }
    }
}
