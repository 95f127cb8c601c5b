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

SignIn::SignIn(const ScreenKit& kit, const DeviceFacts& device, Member& member,
               Handshake& handshake, const Push& push, AccountPanel& panel,
               MemberPictures& pictures, SideMenu& sideMenu)
    : m_kit(kit), m_device(device), m_member(member), m_handshake(handshake), m_push(push),
      m_panel(panel), m_pictures(pictures), m_sideMenu(sideMenu)
{
    panel.login.submitted.add(std::bind_front(&SignIn::LoginAccount, this));
    panel.signUp.submitted.add(std::bind_front(&SignIn::CreateAccount, this));
}

void SignIn::LoginAccount(const QString& user, const QString& password)
{
    post(CoreMode::Login, user + separator::Pair + md5(password),
         [this](const Form& reply) { logincom(reply); });
    m_kit.server.forget("val");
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
    m_handshake.RECONFIG();
    if (toNumber(reply["haspf"]) == 1) {
        m_pictures.PFLoad();
        m_pictures.PROFILELOAD();
    }
}

void SignIn::CreateAccount(const QString& phone, const QString& nid)
{
    // The fields can be edited during the wait, so the reply is given what was sent.
    post(CoreMode::SignUp, phone + separator::Pair + nid,
         [this, phone, nid](const Form& reply) { createaccom(reply, phone, nid); });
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
    m_handshake.RECONFIG();
    m_member.Phone = phone;
    m_member.NID = nid;
    m_member.signedUp.notify();
}

void SignIn::post(CoreMode mode, const QString& val, const Http::Replied& replied)
{
    Server& server = m_kit.server;
    Form fields{server.uid(), server.lang(), {"val", val}};
    fields.merge(m_device.hardware());
    fields.merge(m_device.locale());
    // A member who heard nothing may send again, as a login or a sign-up. Only the last request's
    // verdict counts, and only once: an earlier one, or one that comes after the member is in,
    // would let them in a second time.
    const quint64 request = ++m_sent;
    m_awaited = request;
    server.postCore(mode, fields, [this, replied, request](const Form& reply) {
        if (reply["ret"].isEmpty() || m_awaited != request)
            return;
        m_awaited.reset();
        replied(reply);
    });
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
