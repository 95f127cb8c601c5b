import QtQuick

Viewfinder {
    sheet: Qt.size(1080, 1920)
    hint: "Scan a barcode or a receipt's QR code"
}
