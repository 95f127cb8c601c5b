import QtQuick

OverlayTh {
    sheet: Qt.size(1080, 1440)
}
