import QtQuick
import Tirvo.Display

// A store on the map. Its tip is at the origin.
Clip {
    Area { x: -50; y: -124; width: 100; height: 124 }
    Box { x: -24; y: -58; width: 48; height: 48; rotation: 45; antialiasing: true; color: Theme.white }
    Box { x: -48; y: -116; width: 96; height: 96; radius: 48; color: Theme.white }
    Box { x: -21; y: -59; width: 42; height: 42; rotation: 45; antialiasing: true; color: Theme.brand }
    Box { x: -42; y: -110; width: 84; height: 84; radius: 42; color: Theme.brand }
    Icon { x: -26; y: -94; size: 52; color: Theme.white; text: "storefront" }
}
