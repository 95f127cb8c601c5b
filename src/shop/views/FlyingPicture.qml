import Tirvo.Display

// Carries a product's picture from its pop-up into the basket.
Clip {
    enabled: false

    Clip { objectName: "imgplace" }
}
