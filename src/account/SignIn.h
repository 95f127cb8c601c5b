#pragma once

#include "core/ScreenKit.h"

namespace tirvo {

class AccountPanel;
struct DeviceFacts;
class Handshake;
struct Member;
class MemberPictures;
class Push;
class SideMenu;

/// The login and the sign-up: it sends what the account panel submits, and after a success starts
/// the app afresh for the new member.
class SignIn
{
public:
    SignIn(const ScreenKit& kit, const DeviceFacts& device, Member& member, Handshake& handshake,
           const Push& push, AccountPanel& panel, MemberPictures& pictures, SideMenu& sideMenu);

private:
    void LoginAccount(const QString& user, const QString& password);
    void logincom(const Form& reply);
    void CreateAccount(const QString& phone, const QString& nid);
    void createaccom(const Form& reply, const QString& phone, const QString& nid);

    void post(CoreMode mode, const QString& val, const Http::Replied& replied);
    void returnToCard(const QStringList& staleCaches) const;

    ScreenKit m_kit;
    const DeviceFacts& m_device;
    Member& m_member;
    Handshake& m_handshake;
    const Push& m_push;
    AccountPanel& m_panel;
    MemberPictures& m_pictures;
    SideMenu& m_sideMenu;
    quint64 m_sent = 0;
    /// The login or sign-up whose verdict counts: the last one sent, until its verdict comes.
    std::optional<quint64> m_awaited;
};

} // namespace tirvo
