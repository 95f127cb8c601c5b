#pragma once

#include "core/OwedLogOut.h"
#include "core/ScreenKit.h"
#include "device/NativeViews.h"

namespace tirvo {

struct DeviceFacts;
class Dialogs;
class FirstScreen;
struct Member;
class PopupHost;
struct ShopRules;

// The member's own pictures, under the storage folder.
inline const QString ProfilePictureFile = "CachesImg/Profile/pf.img";
inline const QString BackgroundPictureFile = "CachesImg/Profile/pb.img";

/// Asks the server whose device this is and how the app is set up, or falls back on what it last
/// said. Every road ends on the welcome buttons or in the first screen's hand-over.
class Handshake
{
public:
    Handshake(const ScreenKit& kit, const System& system, const DeviceFacts& device, Member& member,
              ShopRules& shop, FirstScreen& firstScreen, PopupHost& popups, Dialogs& dialogs,
              OwedLogOut& owedLogOut);

    /// At the start.
    void checkconfig();
    /// A login or a sign-up has given the phone to its new member: nothing that it stored before
    /// counts any more, and the member's menu and profile are fetched.
    void signedIn();
    /// Fetches the member's menu and profile again.
    void RECONFIG();
    /// The network is back: a start that had nothing to go on tries again.
    void reconnected();

    /// The server knows this device, and the member's profile has been taken from its reply.
    Listeners<> recognised;
    /// The member's profile has been read from "config.cache" instead.
    Listeners<> restored;
    /// The phone held an earlier member, whose visit has ended: the pictures of whoever has the
    /// phone now are to be fetched afresh.
    Listeners<> picturesDue;

private:
    void settleLogOut();
    void logOutEnded(OwedLogOut::Outcome outcome);
    void configonline();
    void configchecknet();
    void configcomplete(const Form& reply);
    void configoffline();
    void strand();
    void retry();
    void reconfigcomplete(const Form& reply);

    void take(const Form& reply);
    bool restore();
    void offerUpdate(const Form& reply);
    void dropStalePictures(const Form& reply);
    void dropFormerMember(const Form& reply);
    QString storedPhone() const;

    ScreenKit m_kit;
    const System& m_system;
    const DeviceFacts& m_device;
    Member& m_member;
    ShopRules& m_shop;
    FirstScreen& m_firstScreen;
    PopupHost& m_popups;
    Dialogs& m_dialogs;
    OwedLogOut& m_owedLogOut;
    /// The no-internet alert of a start with neither a server nor a stored configuration.
    std::unique_ptr<NativeView> m_stranded;
    /// Of the last try to settle a log-out at the start: only one goes on to the handshake.
    Lifetime m_settling;
    /// The member whose phone it was until the last login or sign-up.
    std::optional<QString> m_formerPhone;
};

} // namespace tirvo
