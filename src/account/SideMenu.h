#pragma once

#include "core/Buttons.h"
#include "core/ScreenKit.h"
#include "display/Text.h"

namespace tirvo {

struct Member;
class MemberPictures;
class ProfileScreen;

/// The top bar, drawn down to show the member's picture and name and the way to the settings.
class SideMenu
{
public:
    SideMenu(const ScreenKit& kit, const Clip& root, const Member& member,
             const MemberPictures& pictures, const ProfileScreen& profile);

    void PFtoggle();
    /// In each layout pass, once the bars are on their way.
    void layOut();
    /// For a log-out: closes the menu, and leaves the bars to whoever takes them away.
    void forget();

    bool PFon = false;

private:
    void addButtons(const MemberPictures& pictures);
    void maindown(const QList<Clip>& closers);
    void PROFILESHOW() const;
    void open();
    void close();
    void fold();
    void goTo(ScreenId screen);

    ScreenKit m_kit;
    const Member& m_member;
    const ProfileScreen& m_profile;
    Clip pf, qr, covermain, mainmenu, logo, menuitem, info, viewprofile, settings;
    Text m_name;
    Buttons m_buttons;
    PointerWatch m_watch;
};

} // namespace tirvo
