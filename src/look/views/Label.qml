import QtQuick

// Plain text that keeps to its box.
Text {
    color: Theme.text
    font.family: Theme.typeface
    font.pixelSize: Theme.body
    font.hintingPreference: Font.PreferNoHinting
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
