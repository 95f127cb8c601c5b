import QtQuick
import Tirvo.Display
import Tirvo.Look

SettingPage {
    // The app in small, in one of its two themes.
    component Sample: Item {
        id: sample

        property int theme
        property alias name: name.text

        readonly property bool inUse: Theme.frame === theme

        y: 50

        Box {
            width: 340
            height: 560
            radius: 44
            color: Theme.pageAt(sample.theme - 1)
            border.width: sample.inUse ? 6 : 2
            border.color: sample.inUse ? Theme.chosen : Theme.faint

            Box { x: 30; y: 30; width: 280; height: 64; radius: 22; color: Theme.brand }
            Box { x: 30; y: 114; width: 280; height: 216; radius: 22; color: Theme.surfaceAt(sample.theme - 1) }
            Box { x: 30; y: 350; width: 280; height: 80; radius: 22; color: Theme.surfaceAt(sample.theme - 1) }
            Box { x: 30; y: 450; width: 280; height: 80; radius: 22; color: Theme.surfaceAt(sample.theme - 1) }
            Icon { x: 110; y: 162; size: 120; color: Theme.warm; text: sample.theme === 1 ? "wb_sunny" : "nights_stay" }
        }
        Label {
            id: name
            y: 580
            width: 340
            height: 70
            color: sample.inUse ? Theme.accent : Theme.quiet
            font.bold: sample.inUse
            horizontalAlignment: Text.AlignHCenter
        }
    }

    title: Lang.pick("Theme", "ธีม")

    SettingCard {
        y: 170
        height: 740

        Sample { x: 100; theme: 1; name: Lang.pick("Light", "สว่าง") }
        Sample { x: 520; theme: 2; name: Lang.pick("Dark", "มืด") }
    }
    Label {
        x: -440
        y: 950
        width: 880
        color: Theme.quiet
        font.pixelSize: Theme.detail
        wrapMode: Text.Wrap
        text: Lang.pick("Tirvo follows your phone's light or dark style. To choose for yourself, go back and use the Night mode switch.",
                        "Tirvo ใช้ธีมสว่างหรือมืดตามโทรศัพท์ของคุณ\nหากต้องการเลือกเอง ให้กลับไปใช้สวิตช์โหมดกลางคืน")
    }
}
