import QtQuick
import Tirvo.Look

// The first line of a row.
Label {
    height: 64
    font.bold: true
}
