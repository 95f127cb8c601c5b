pragma Singleton
import QtQuick

// Colours, type sizes and shapes, by role. Sizes are design pixels on a stage 1080 wide.
QtObject {
    // The app sets these two: the theme (1 light, 2 dark), and how far its cross-fade has come
    // from light (0) to dark (1).
    property int frame: 1
    property real night: 0

    // Qt 6.4 does not convert arguments to their declared types, so a name is made a colour here.
    function blend(from: color, to: color, share: real): color {
        const light = Qt.color(from)
        const dark = Qt.color(to)
        return Qt.rgba(light.r + (dark.r - light.r) * share, light.g + (dark.g - light.g) * share,
                       light.b + (dark.b - light.b) * share, light.a + (dark.a - light.a) * share)
    }

    // For pictures of a theme that is not the one in use.
    function pageAt(share: real): color { return blend("#F7F3F0", "#151211", share) }
    function surfaceAt(share: real): color { return blend("#FFFFFF", "#262221", share) }

    readonly property color page: pageAt(night)
    readonly property color surface: surfaceAt(night)
    readonly property color well: blend("#F3EEEA", "#332E2C", night) // sunk into a surface
    readonly property color line: blend("#E7E0DC", "#3A3432", night)
    readonly property color text: blend("#1F1B1A", "#F5F1EF", night)
    readonly property color quiet: blend("#6B625F", "#B3AAA6", night)
    readonly property color faint: blend("#B3AAA6", "#6B625F", night)
    readonly property color discount: blend("#333333", "#CCCCCC", night)
    readonly property color accent: blend("#B53C3C", "#FF8A8F", night)

    readonly property color brand: "#B53C3C"
    readonly property color brandLight: "#C84444"
    readonly property color white: "#FFFFFF"
    readonly property color ink: "#1F1B1A"
    readonly property color shade: "#000000"
    readonly property color chosen: "#F74555"
    readonly property color warm: "#DB6018"
    readonly property color here: "#2F7BEA" // the user on a map
    readonly property color good: "#1C6B3C"
    readonly property color goodTint: "#DFF3E6"
    readonly property color notice: "#8F3A08"
    readonly property color noticeTint: "#FCE9DC"

    readonly property string typeface: "Noto Sans"
    readonly property string iconface: "Material Icons"
    readonly property int figure: 96
    readonly property int title: 72
    readonly property int heading: 52
    readonly property int body: 40
    readonly property int detail: 34
    readonly property int caption: 28

    readonly property int cardRadius: 64
    readonly property int panelRadius: 56
    readonly property int rowRadius: 40
    readonly property int buttonHeight: 112
    readonly property int touch: 120
    readonly property int margin: 50
}
