import QtQuick

// The typed part of a text field, without a frame.
TextInput {
    height: Theme.touch
    clip: true
    color: Theme.text
    selectionColor: Theme.brand
    font.family: Theme.typeface
    font.pixelSize: Theme.body
    font.hintingPreference: Font.PreferNoHinting
    verticalAlignment: TextInput.AlignVCenter
    passwordCharacter: "•"
    maximumLength: 500
}
