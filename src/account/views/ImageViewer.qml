import Tirvo.Display

// Holds the picture on view, centred on its origin.
Clip {}
