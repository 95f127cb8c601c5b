#include "account/LogOut.h"

#include "core/Cover.h"
#include "core/Dialogs.h"
#include "core/FirstScreen.h"
#include "core/Layout.h"
#include "core/Member.h"
#include "core/OwedLogOut.h"
#include "core/PopupHost.h"

namespace tirvo {

LogOut::LogOut(const ScreenKit& kit, Member& member, const Layout& layout, const Cover& cover,
               PopupHost& popups, Dialogs& dialogs, FirstScreen& firstScreen, OwedLogOut& owed)
    : m_kit(kit), m_member(member), m_layout(layout), m_cover(cover), m_popups(popups),
      m_dialogs(dialogs), m_firstScreen(firstScreen), m_owed(owed)
{
    kit.operations.add("LOGOUT", [this] { LOGOUT(); });
}

void LogOut::LOGOUT()
{
    // Until the server has answered, it may still take this phone for the member. So the debt is
    // noted before anything else, that a log-out cut short is still owed at the next start.
    if (!m_owed.owe())
        return unfinished();
    forgetMember();
    clearStage();

    // A refusal leaves it owed, and told again; there is nothing to wait for meanwhile. So when
    // patience runs out, the welcome buttons come without a word: nothing is left to check.
    const auto done = m_wait.guard([this] { removecomplete(); });
    m_owed.send([done](auto) { done(); }, done);
}

/// Without the note, a log-out cut short or lost would let the member back in: none is better than
/// one that may not hold.
void LogOut::unfinished() const
{
    const Language& language = m_kit.language;
    m_dialogs.DIALOG_SHOW(
        language.langshow("The log-out could not be finished|ไม่สามารถออกจากระบบได้"),
        language.langshow("Please try again later.|กรุณาลองใหม่อีกครั้งในภายหลัง"),
        language.langshow("Close|ปิด"));
}

void LogOut::forgetMember()
{
    // A reply that is still on its way would write the member's data back, and a wait would
    // speak to the next member.
    m_kit.server.beginVisit();
    m_kit.network.ReloadHide();
    m_kit.network.RunLatest.clear();

    m_member.Phone.clear();
    m_member.CLEARINI();
    m_kit.navigation.CLEARINI();
    // The card goes by itself first, in case the folder cannot be deleted whole.
    m_kit.caches.DELCACHE("card");
    m_kit.caches.eraseAll();
}

void LogOut::clearStage()
{
    m_cover.CoverAllOff(30);
    m_kit.navigation.ALLOUT();

    m_popups.PopOff();
    m_popups.PopAfterFn.clear();
    // Last, so that nothing that closes above can bring the bars back.
    m_layout.dismissBars();
}

void LogOut::removecomplete()
{
    // A reply that comes after patience ran out must not throw the next member out.
    m_wait.renew();
    m_firstScreen.welcome();
}

} // namespace tirvo
