import QtQuick
import Tirvo.Look

// One line of a receipt, or one column of it. What is too long gets smaller before it is cut.
Label {
    width: 900
    height: 47
    font.pixelSize: Theme.caption
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 22
}
