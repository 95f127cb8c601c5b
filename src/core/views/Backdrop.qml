import QtQuick
import Tirvo.Look

// The page behind every screen.
Rectangle {
    color: Theme.page

    Themed { objectName: "inside" }
}
