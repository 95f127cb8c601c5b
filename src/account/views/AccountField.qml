import QtQuick
import Tirvo.Display
import Tirvo.Look

// A text field of the account panel, with an icon before it and a placeholder while it is empty.
Box {
    id: box

    property alias icon: glyph.text
    property alias name: entry.objectName
    property alias hints: entry.inputMethodHints
    property alias placeholder: hint.text
    property alias placeholderName: hint.objectName
    property real roomAtEnd: 36

    x: -width / 2
    width: 840
    height: 124
    radius: 36
    color: Theme.well
    border.width: entry.focus ? 3 : 0
    border.color: Theme.accent

    Entry {
        id: entry
        x: 112
        width: box.width - x - box.roomAtEnd
        height: box.height
    }
    Icon { id: glyph; x: 34; y: 35; size: 54; color: entry.focus ? Theme.accent : Theme.quiet }
    Label {
        id: hint
        anchors.fill: entry
        enabled: false
        color: Theme.quiet
        opacity: entry.length === 0 ? 1 : 0
    }
}
