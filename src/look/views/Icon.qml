import QtQuick

// One of the Material Icons, by its name: Icon { text: "shopping_basket" }
Text {
    property int size: 64

    width: size
    height: size
    color: Theme.accent
    font.family: Theme.iconface
    font.pixelSize: size
    font.hintingPreference: Font.PreferNoHinting
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
