import QtQuick

Overlay {
    sheet: Qt.size(1080, 1440)
}
