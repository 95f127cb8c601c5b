import QtQuick
import Tirvo.Display
import Tirvo.Look

// A button of a sheet, with a text or an icon.
Box {
    id: button

    // In the order of DialogRequest::Style.
    enum Style { Default, Positive, Destructive, Cancel }

    property int style: SheetButton.Default
    property bool usable: true
    property alias text: label.text
    property alias icon: glyph.text
    property color textColor: style === SheetButton.Positive ? Theme.white
                            : style === SheetButton.Destructive ? Theme.accent
                            : style === SheetButton.Cancel ? Theme.quiet : Theme.text

    height: Theme.touch
    radius: height / 2
    enabled: usable
    opacity: usable ? 1 : 0.35
    color: style === SheetButton.Positive ? Theme.brand
         : style === SheetButton.Cancel ? "transparent" : Theme.well
    border.width: style === SheetButton.Cancel ? 3 : 0
    border.color: Theme.line

    Label {
        id: label
        objectName: "label"
        x: 20
        width: button.width - 2 * x
        height: button.height
        color: button.textColor
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.caption
        horizontalAlignment: Text.AlignHCenter
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        color: button.textColor
    }
    Highlight {
        objectName: "highlight"
        color: Theme.text
    }
}
