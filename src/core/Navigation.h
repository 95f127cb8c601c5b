#pragma once

#include "core/Screen.h"
#include "display/Clip.h"

#include <map>

namespace tirvo {

class Haptics;
class MenuBar;
class Network;

/// Which screen is open, and the way from one to the next.
class Navigation
{
public:
    Navigation(const Clip& root, MenuBar& menu, Network& network, const Haptics& haptics);

    void add(ScreenId id, Screen& screen) { m_screens[id] = &screen; }

    /// Builds the menu bar from the server's list, of which it takes the first ten entries.
    void configaction(const QString& mlist);
    /// Opens the screen in `nowM`, unless that is the one last opened.
    void callmenu();
    /// First in every screen's entry: records it as open and marks its button.
    void SETM();
    /// The position of `id` in the menu, from 1; 0 or less when it isn't there.
    int findmenu(ScreenId id) const;

    // For the few roads that pass the menu bar by.
    void enter(ScreenId id);
    void leave(ScreenId id) const;
    /// Closes every screen. Pop-ups and panels stay.
    void ALLOUT() const;
    void layOutScreens() const;

    /// Hands presses on the empty background to a screen, unless another one is open by now.
    void BGDOWN(ScreenId screen, PointerHandler handler) const;

    /// Back to before the hand-over.
    void CLEARINI();

    /// Whether the screen is the current one of an app that has been handed over.
    bool showing(ScreenId id) const { return INI && nowM == id; }

    bool INI = false; ///< from the first screen's hand-over until a log-out
    ScreenId nowM = ScreenId::Card;
    ScreenId tmpnowM = ScreenId::None; ///< the screen last opened

private:
    void mdo(ScreenId id);
    void tell(ScreenId id, void (Screen::*step)()) const;

    Clip bg;
    MenuBar& m_menu;
    Network& m_network;
    const Haptics& m_haptics;
    QList<ScreenId> MList;
    std::map<ScreenId, Screen*> m_screens;
};

} // namespace tirvo
