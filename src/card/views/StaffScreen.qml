import Tirvo.Display

Clip {}
