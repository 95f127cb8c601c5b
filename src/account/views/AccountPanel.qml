import Tirvo.Display

// Holds the form of its frame as `inside`: 1 the LoginForm, 2 the SignUpForm, 3 none.
Clip {
    frames: 3
}
