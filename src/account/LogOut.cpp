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
      m_dialogs(dialogs), m_firstScreen(firstScreen), m_owed(owed), m_waits(dialogs)
{
    kit.operations.add("LOGOUT", [this] { LOGOUT(); });
}

void LogOut::LOGOUT()
{
    forgetMember();
    clearStage();

    // Until the server has answered, it may still take this phone for the member.
    m_owed.owe();
    Server& server = m_kit.server;
    const Waits::Ticket ticket = m_waits.await([this](auto) { removecomplete(); });
    server.postCore(CoreMode::Logout, {server.uid(), server.lang()},
                    [this, ticket, done = m_wait.guard([this] { removecomplete(); })](auto&) {
                        // Even late, the server has now heard of it; and its answer ends the
                        // no-reply alert.
                        m_owed.settle();
                        m_waits.DIALOG_UNLOADING(ticket);
                        done();
                    });
}

void LogOut::forgetMember()
{
    // A reply that is still on its way would write the member's data back.
    m_kit.server.dropReplies();
    m_kit.server.forgetAll();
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
    // The replies that would have ended them have been dropped.
    m_dialogs.forgetWaits();
    m_cover.CoverAllOff(30);
    m_kit.navigation.ALLOUT();
    m_member.loggedOut.notify();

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
