pragma Singleton
import QtQuick

// The stage's size in design pixels, for views that span it. The app sets it.
QtObject {
    property real width: 1080
    property real height: 2160
    property real zoom: 1 // stage pixels to one design pixel
    property real windowZoom: 0 // window units to one design pixel; 0 until the stage is laid out
}
