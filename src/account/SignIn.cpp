#include "account/SignIn.h"

#include "account/AccountPanel.h"
#include "account/MemberPictures.h"
#include "account/SideMenu.h"
#include "core/DeviceFacts.h"
#include "core/Formats.h"
#include "core/Handshake.h"
#include "core/Member.h"
#include "core/Push.h"

namespace tirvo {
namespace {

constexpr int CoverFrames = 60;

bool isRefusal(const Form& reply)
{
    return toNumber(reply["ret"]) == -1;
}

} // namespace

SignIn::SignIn(const ScreenKit& kit, Dialogs& dialogs, const DeviceFacts& device, Member& member,
               Handshake& handshake, const Push& push, AccountPanel& panel,
               MemberPictures& pictures, SideMenu& sideMenu)
    : m_kit(kit), m_device(device), m_member(member), m_handshake(handshake), m_push(push),
      m_panel(panel), m_pictures(pictures), m_sideMenu(sideMenu), m_requests(kit.server, dialogs)
{
    panel.login.submitted.add(std::bind_front(&SignIn::LoginAccount, this));
    panel.signUp.submitted.add(std::bind_front(&SignIn::CreateAccount, this));
    for (AccountForm* form : std::initializer_list<AccountForm*>{&panel.login, &panel.signUp}) {
        // Past its patience, a post that has not gone out yet never will, and the form says why.
        form->gaveUp.add([this, form] {
            const std::optional<Server::Awaited> awaited = m_kit.server.awaited();
            if (!awaited || !m_request)
                return;
            withdraw();
            if (*awaited == Server::Awaited::LogOut)
                form->logOutUnconfirmed();
            else
                form->earlierOneOnItsWay();
        });
    }
    // Whoever holds the phone once the panel has gone did not ask to be let in.
    panel.closed.add([this] { withdraw(); });
}

void SignIn::LoginAccount(const QString& user, const QString& password)
{
    send(m_panel.login, CoreMode::Login, user + separator::Pair + md5(password),
         [this](const Form& reply) { logincom(reply); });
}

void SignIn::logincom(const Form& reply)
{
    m_panel.login.forgetPassword();
    if (isRefusal(reply))
        return m_panel.login.refused();

    m_panel.close(CoverFrames);
    m_member.DISPLAYNAME = reply["disname"];
    m_member.DISPLAYMSG = reply["dismsg"];
    if (m_kit.navigation.INI && m_sideMenu.PFon)
        m_sideMenu.PFtoggle();
    returnToCard({"card", "badge"});
    m_push.SAVENOTI();
    m_handshake.signedIn();
    if (toNumber(reply["haspf"]) == 1) {
        m_pictures.PFLoad();
        m_pictures.PROFILELOAD();
    }
}

void SignIn::CreateAccount(const QString& phone, const QString& nid)
{
    // The fields can be edited during the wait, so the reply is given what was sent.
    send(m_panel.signUp, CoreMode::SignUp, phone + separator::Pair + nid,
         [this, phone, nid](const Form& reply) { createaccom(reply, phone, nid); });
}

/// A member who heard nothing may send again, as a login or a sign-up. Only the last request's
/// verdict counts, and only once: an earlier one, or one that comes after the member is in, would
/// let them in a second time. The form waits with its own patience, from the press on, while the
/// server holds the post until it may go out.
void SignIn::send(AccountForm& form, CoreMode mode, const QString& val,
                  const Http::Replied& replied)
{
    withdraw();
    Server& server = m_kit.server;
    Form fields{server.uid(), server.lang(), {"val", val}};
    fields.merge(m_device.hardware());
    fields.merge(m_device.locale());
    // What the member asked for takes the step from the press on, though it may wait to go out:
    // an earlier request's reply, for somebody else, is not heard meanwhile. Should the server
    // take that one all the same, it gives the phone back itself.
    m_request = m_requests.postCore(
        {.name = "signin",
         .carried = QString::number(int(mode)) + separator::Arrow + val,
         .shown = Requests::Shown::Nothing,
         .settles = [](auto& reply) { return !isRefusal(reply); }},
        mode, fields, [replied](auto, const Form& reply) { replied(reply); },
        [&form](auto, auto) { form.noReply(); });
}

/// Whatever waits to go out never will. One that has gone out is left to the step's rule.
void SignIn::withdraw()
{
    const std::optional<Requests::Id> request = std::exchange(m_request, std::nullopt);
    if (request && m_kit.server.awaited())
        m_requests.withdraw(*request);
}

void SignIn::createaccom(const Form& reply, const QString& phone, const QString& nid)
{
    if (isRefusal(reply))
        return m_panel.signUp.refused();

    m_panel.close(CoverFrames);
    m_member.DISPLAYNAME = m_member.Fdisplay = phone;
    m_pictures.DELPROFILEPIC();
    returnToCard({"card", "badge", "order", "coupon", "feed"});
    m_member.firstrun = true;
    m_handshake.signedIn();
    m_member.Phone = phone;
    m_member.NID = nid;
    m_member.signedUp.notify();
}

void SignIn::returnToCard(const QStringList& staleCaches) const
{
    m_kit.navigation.ALLOUT();
    for (const QString& name : staleCaches)
        m_kit.caches.DELCACHE(name);
    m_kit.navigation.nowM = ScreenId::Card;
    m_kit.navigation.tmpnowM = ScreenId::None;
}

} // namespace tirvo
