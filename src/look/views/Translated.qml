import Tirvo.Display

// A clip that shows the language's frame: 1 English, 2 Thai.
Clip {
    frame: Lang.frame
}
