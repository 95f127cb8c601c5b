pragma Singleton
import QtQuick

// The language of the captions that are drawn in the views.
QtObject {
    // The app sets it: 1 English, 2 Thai.
    property int frame: 1

    function pick(english: string, thai: string): string {
        return frame === 2 ? thai : english
    }
}
