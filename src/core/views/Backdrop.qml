import QtQuick
import Tirvo.Display
import Tirvo.Look

// The page behind every screen.
Box {
    color: Theme.page

    Themed { objectName: "inside" }
}
