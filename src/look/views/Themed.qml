import Tirvo.Display

// A clip that shows the theme's frame: 1 light, 2 dark.
Clip {
    frame: Theme.frame
}
