#pragma once

#include "device/System.h"
#include "display/Clip.h"
#include "display/Listeners.h"

namespace tirvo {

/// Decides between the light and the dark theme. Views bind to the theme themselves, so that all
/// that is visible cross-fades at once and all that is hidden is right when it is next shown.
class Theming
{
public:
    static constexpr int Light = 1;
    static constexpr int Dark = 2;

    Theming(const System& system, const Clip& skin);

    /// Follows the member's choice, or the system's style while there is none.
    void DarkmodeCheck();
    /// The night-mode switch: from now on it decides, until the app ends.
    void force(bool dark);

    int THEME = Light;
    bool Darkmode = false;
    /// Hears the theme after every check, changed or not.
    Listeners<int> applied;

private:
    bool darkWanted() const;
    void ThemeChange(int to);
    void DarkFade(int to);

    const System& m_system;
    Clip m_skin;
    bool DARKMODEFORCEON = false;
    bool DARKMODEFORCE = false;
};

} // namespace tirvo
