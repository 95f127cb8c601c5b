import Tirvo.Core

// Starts the code scanner.
TopButton {
    icon: "qr_code_scanner"
}
