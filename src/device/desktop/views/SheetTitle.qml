import QtQuick
import Tirvo.Look

// The heading of a sheet.
SheetText {
    objectName: "title"
    font.pixelSize: Theme.heading
    font.bold: true
}
