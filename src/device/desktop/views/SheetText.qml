import QtQuick
import Tirvo.Look

// A centred text of a sheet, as tall as it needs to be.
Label {
    // Without a text it takes none.
    readonly property real room: text ? height : 0

    elide: Text.ElideNone
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
}
