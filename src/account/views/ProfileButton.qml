import Tirvo.Core

TopButton {
    icon: "person"
}
