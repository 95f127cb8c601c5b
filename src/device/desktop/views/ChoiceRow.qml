import QtQuick

// One button in a ChoiceSheet's column.
SheetButton {
    property int index: 0

    y: 20 + index * (height + 20)
    width: parent ? parent.width : 0
}
