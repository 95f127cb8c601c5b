/*
 * Works out whether dark is wanted, from the forced choice or the system's style, then fades the
 * skin to that theme and tells the listeners.
 */
#include "core/Theming.h"

namespace tirvo {

// Only the skin is set here; THEME and Darkmode stay light until the first DarkmodeCheck.
Theming::Theming(const System& system, const Clip& skin) : m_system(system), m_skin(skin)
{
    // A dark phone starts dark, without a flash of the light theme.
    if (darkWanted()) {
        m_skin.gotoAndStop(Dark);
        m_skin.set({.phase = 1});
    }
}

void Theming::DarkmodeCheck()
{
    Darkmode = darkWanted();
    THEME = Darkmode ? Dark : Light;
    ThemeChange(THEME);
}

void Theming::force(bool dark)
{
    DARKMODEFORCEON = true;
    DARKMODEFORCE = dark;
    DarkmodeCheck();
}

bool Theming::darkWanted() const
{
    return DARKMODEFORCEON ? DARKMODEFORCE : m_system.darkStyle();
}

void Theming::ThemeChange(int to)
{
    DarkFade(to);
    applied.notify(to);
}

void Theming::DarkFade(int to)
{
    // A repeated check starts no second fade, though ThemeChange still notifies.
    if (m_skin.frame() == to)
        return;
    m_skin.gotoAndStop(to);
    m_skin.animate({.phase = to == Dark ? 1 : 0}, strongOut(30));
}

} // namespace tirvo
