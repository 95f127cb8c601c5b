#include "core/Handshake.h"

#include "core/DeviceFacts.h"
#include "core/Dialogs.h"
#include "core/FirstScreen.h"
#include "core/Member.h"
#include "core/PopupHost.h"

namespace tirvo {
namespace {

bool knowsDevice(const Form& reply)
{
    return toNumber(reply["mlist"]) != -1;
}

} // namespace

Handshake::Handshake(const ScreenKit& kit, const System& system, const DeviceFacts& device,
                     Member& member, ShopRules& shop, FirstScreen& firstScreen, PopupHost& popups,
                     Dialogs& dialogs, OwedLogOut& owedLogOut)
    : m_kit(kit), m_system(system), m_device(device), m_member(member), m_shop(shop),
      m_firstScreen(firstScreen), m_popups(popups), m_dialogs(dialogs), m_owedLogOut(owedLogOut)
{
    kit.operations.add("RECONFIG", [this] { RECONFIG(); });
}

void Handshake::checkconfig()
{
    // What the phone holds belongs to the member who left, also where their log-out was cut short
    // before it could delete it.
    if (m_owedLogOut.owed())
        m_kit.caches.eraseAll();
    m_kit.network.OFFLINE = !m_system.networkReachable();
    if (m_kit.network.OFFLINE)
        configoffline();
    else if (m_owedLogOut.owed())
        settleLogOut();
    else
        configonline();
}

/// The server knows the phone's member by its device id, and is told first that the last one
/// left, so that its answer to the handshake cannot let them in again.
void Handshake::settleLogOut()
{
    // An answer that does not come in time is no better than a refusal: the log-out stays on its
    // way, and whoever logs in next waits for it.
    m_kit.network.setTimeout([this] { logOutEnded(OwedLogOut::Outcome::Refused); });
    // A try after a time-out waits for the same answer, and takes over from the one before.
    m_settling.renew();
    m_owedLogOut.send(m_settling.guard([this](auto outcome) { logOutEnded(outcome); }));
}

void Handshake::logOutEnded(OwedLogOut::Outcome outcome)
{
    m_stranded.reset();
    if (outcome == OwedLogOut::Outcome::Refused) {
        // The server may still take the phone for the member who left, so it is not asked whose
        // it is: the welcome buttons are offered, and a login or sign-up tells it again first.
        m_settling.renew();
        m_kit.network.ReloadHide();
        m_member.firstrun = true;
        m_firstScreen.welcome();
        return;
    }
    // Whatever is still on its way, or has come meanwhile, is theirs too.
    m_kit.caches.eraseAll();
    m_kit.server.beginVisit();
    picturesDue.notify();
    configonline();
}

void Handshake::configonline()
{
    Server& server = m_kit.server;
    m_kit.network.setTimeout([this] { configchecknet(); });
    server.postCore(CoreMode::Configuration, {server.uid(), server.lang(), {"VER", m_device.VER}},
                    [this](const Form& reply) { configcomplete(reply); });
}

void Handshake::configchecknet()
{
    m_kit.network.OFFLINE = true;
    // A server that cannot be reached or trusted is no different from no network at all.
    if (restore())
        m_firstScreen.CLEARfs();
    else
        strand();
}

void Handshake::configcomplete(const Form& reply)
{
    if (!reply.has("mlist"))
        return;
    m_stranded.reset();
    m_kit.network.NETUncheck();
    if (toNumber(reply["pdpa"]) != 1 && m_kit.caches.read("card"))
        m_popups.PopOn(PopupId::Pdpa);

    if (!knowsDevice(reply)) {
        m_member.firstrun = true;
        m_firstScreen.welcome();
        return;
    }

    offerUpdate(reply);
    take(reply);
    m_member.Ldisplay = reply["linedisplay"];
    m_member.Fdisplay = reply["fnln"];
    dropStalePictures(reply);
    recognised.notify();
    m_firstScreen.CLEARfs();
}

void Handshake::configoffline()
{
    if (restore())
        m_firstScreen.CLEARfs();
    else
        strand();
}

/// The first screen stays, and the handshake goes again once the alert is closed or the network
/// comes back.
void Handshake::strand()
{
    m_stranded = m_dialogs.alert("No internet connection", "ไม่พบสัญญาณอินเทอร์เน็ต", "Close",
                                 [this] { retry(); });
}

void Handshake::retry()
{
    // The alert may be the one that is being closed, so it goes only once this is done.
    const auto closing = std::move(m_stranded);
    checkconfig();
}

void Handshake::reconnected()
{
    if (m_stranded)
        retry();
}

void Handshake::signedIn()
{
    // The old log-out is moot now.
    m_owedLogOut.settle();
    m_formerPhone = storedPhone();
    m_kit.caches.startAfresh();
    RECONFIG();
}

void Handshake::RECONFIG()
{
    Server& server = m_kit.server;
    server.postCore(CoreMode::Configuration, {server.uid(), server.lang()},
                    [this](const Form& reply) { reconfigcomplete(reply); });
}

void Handshake::reconfigcomplete(const Form& reply)
{
    if (!reply.has("mlist") || !knowsDevice(reply))
        return;
    dropFormerMember(reply);
    take(reply);
    m_firstScreen.CLEARfs();
}

void Handshake::take(const Form& reply)
{
    // The handshake after a log-in takes the shop's rules too: a member who logs in on a new phone
    // could otherwise not check out until the next start.
    m_shop.take(reply);
    m_member.TOKEN = reply["token"];
    m_member.take(reply);
    const QString mlist = reply["mlist"].replace(separator::Arrow, u' ');
    m_kit.caches.SAVECACHE("config", {mlist, m_member.stored()});
    m_kit.navigation.configaction(mlist);
}

bool Handshake::restore()
{
    // Whatever a failed deletion left behind belongs to the member who left.
    if (m_owedLogOut.owed())
        return false;
    const auto config = m_kit.caches.readPair("config");
    if (!config)
        return false;
    m_member.restore(config->second);
    restored.notify();
    m_kit.navigation.configaction(config->first);
    return true;
}

void Handshake::offerUpdate(const Form& reply)
{
    if (reply["update"].isEmpty() || reply["update"] == "0")
        return;
    m_popups.PopVar = reply["update"] + separator::Field + reply["link"];
    m_popups.PopOn(PopupId::Update);
}

void Handshake::dropStalePictures(const Form& reply)
{
    for (const auto& [file, variable] :
         {std::pair(ProfilePictureFile, "pf"), std::pair(BackgroundPictureFile, "pb")}) {
        if (m_kit.caches.FILEMODCHK(file, numberIn(reply[variable])))
            m_kit.caches.removeFile(file);
    }
}

/// The server can forget a device without a log-out, and somebody else may then log in on it.
void Handshake::dropFormerMember(const Form& reply)
{
    const QString former = std::exchange(m_formerPhone, std::nullopt).value_or("");
    if (former.isEmpty() || former == reply["phone"])
        return;
    m_kit.caches.eraseAll();
    m_kit.server.beginVisit();
    picturesDue.notify();
}

QString Handshake::storedPhone() const
{
    MemberProfile stored;
    if (const auto config = m_kit.caches.readPair("config"))
        stored.restore(config->second);
    return stored.Phone;
}

} // namespace tirvo
