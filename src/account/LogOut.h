#pragma once

#include "core/ScreenKit.h"

namespace tirvo {

class Cover;
class Dialogs;
class FirstScreen;
class Layout;
struct Member;
class OwedLogOut;
class PopupHost;

/// Forgets the member and everything stored, clears the stage, tells the server and returns to the
/// welcome buttons. The features let go of what they hold at the end of the visit, which it begins.
class LogOut
{
public:
    LogOut(const ScreenKit& kit, Member& member, const Layout& layout, const Cover& cover,
           PopupHost& popups, Dialogs& dialogs, FirstScreen& firstScreen, OwedLogOut& owed);

private:
    void LOGOUT();
    void unfinished() const;
    void forgetMember();
    void clearStage();
    void removecomplete();

    ScreenKit m_kit;
    Member& m_member;
    const Layout& m_layout;
    const Cover& m_cover;
    PopupHost& m_popups;
    Dialogs& m_dialogs;
    FirstScreen& m_firstScreen;
    OwedLogOut& m_owed;
    Lifetime m_wait;
};

} // namespace tirvo
