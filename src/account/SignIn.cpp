#include "account/SignIn.h"

#include "account/AccountPanel.h"
#include "account/MemberPictures.h"
#include "account/SideMenu.h"
#include "core/DeviceFacts.h"
#include "core/Formats.h"
#include "core/Handshake.h"
#include "core/Member.h"
#include "core/OwedLogOut.h"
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
               Handshake& handshake, OwedLogOut& owedLogOut, const Push& push, AccountPanel& panel,
               MemberPictures& pictures, SideMenu& sideMenu)
    : m_kit(kit), m_device(device), m_member(member), m_handshake(handshake),
      m_owedLogOut(owedLogOut), m_push(push), m_panel(panel), m_pictures(pictures),
      m_sideMenu(sideMenu), m_requests(kit.server, dialogs)
{
    panel.login.submitted.add(std::bind_front(&SignIn::LoginAccount, this));
    panel.signUp.submitted.add(std::bind_front(&SignIn::CreateAccount, this));
    for (AccountForm* form : std::initializer_list<AccountForm*>{&panel.login, &panel.signUp}) {
        form->gaveUp.add([this, form] {
            if (!m_waiting || m_waiting->form != form)
                return;
            const Awaited awaited = m_waiting->awaited;
            withdraw();
            if (awaited == Awaited::LogOut)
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
/// let them in a second time. The form waits with its own patience, from the press on.
void SignIn::send(AccountForm& form, CoreMode mode, const QString& val,
                  const Http::Replied& replied)
{
    withdraw();
    Server& server = m_kit.server;
    Form fields{server.uid(), server.lang(), {"val", val}};
    fields.merge(m_device.hardware());
    fields.merge(m_device.locale());
    // What the member asked for takes the step from the press on, though it may wait to go out:
    // an earlier request's reply, for somebody else, is not heard meanwhile.
    const Requests::Id request = m_requests.begin(
        {.name = "signin",
         .replaced = Requests::Replaced::Overheard,
         .carried = QString::number(int(mode)) + separator::Arrow + val,
         .shown = Requests::Shown::Nothing,
         .settles = [](auto& reply) { return !isRefusal(reply); },
         .overheard = [this](auto&) { giveBack(); }},
        [replied](auto, const Form& reply) { replied(reply); },
        [&form](auto, auto) { form.noReply(); });
    afterLogOut(form, request, [this, request, mode, fields] {
        // The same, sent earlier, may have let the member in meanwhile.
        if (!m_requests.pending(request))
            return;
        m_requests.postCore(request, mode, fields);
        if (mode == CoreMode::Login)
            m_kit.server.forget("val");
    });
}

/// A log-out that is still on its way could reach the server after this post, and make it forget
/// the new member; and one that is owed has to be heard first. So the server is told of it, and
/// the post goes once it has answered, or refused, which leaves nothing on its way. Within the
/// form's patience: when that runs out first, nothing is sent.
void SignIn::afterLogOut(AccountForm& form, Requests::Id request, Action send)
{
    if (!m_owedLogOut.owed() && !m_owedLogOut.onItsWay())
        return afterEarlierOnes(form, request, std::move(send));
    m_waiting = {&form, Awaited::LogOut, request};
    m_owedLogOut.send(m_afterLogOut.guard([this, &form, request, send = std::move(send)](auto) {
        afterEarlierOnes(form, request, send);
    }));
}

/// The server gives the phone to whichever log-in reaches it last, and books whatever changes
/// something on whoever has the phone when it arrives. So the post waits until every earlier one
/// of those has ended, the last member's and earlier log-ins alike, within the same patience.
void SignIn::afterEarlierOnes(AccountForm& form, Requests::Id request, Action send)
{
    if (m_kit.server.nothingOnItsWay()) {
        m_waiting.reset();
        return send();
    }
    m_waiting = {&form, Awaited::EarlierOnes, request};
    m_kit.server.whenNothingOnItsWay(m_afterLogOut.guard([this, send = std::move(send)] {
        m_waiting.reset();
        send();
    }));
}

/// The server gave the phone to a log-in or sign-up that nobody heard, as the member had asked
/// for another since: it is told of a log-out at once, noted as owed, so that not even a restart
/// lets the next start show that member's card. The newer request goes out after it.
void SignIn::giveBack()
{
    if (m_owedLogOut.owe())
        m_owedLogOut.send({});
}

void SignIn::withdraw()
{
    m_afterLogOut.renew();
    if (const std::optional<Waiting> waiting = std::exchange(m_waiting, std::nullopt))
        m_requests.withdraw(waiting->request);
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
