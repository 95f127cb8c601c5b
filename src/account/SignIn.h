#pragma once

#include "core/Requests.h"
#include "core/ScreenKit.h"

namespace tirvo {

class AccountForm;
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
    SignIn(const ScreenKit& kit, Dialogs& dialogs, const DeviceFacts& device, Member& member,
           Handshake& handshake, const Push& push, AccountPanel& panel, MemberPictures& pictures,
           SideMenu& sideMenu);

private:
    void LoginAccount(const QString& user, const QString& password);
    void logincom(const Form& reply);
    void CreateAccount(const QString& phone, const QString& nid);
    void createaccom(const Form& reply, const QString& phone, const QString& nid);

    void send(AccountForm& form, CoreMode mode, const QString& val, const Http::Replied& replied);
    /// Whatever waits to go out never will.
    void withdraw();
    void returnToCard(const QStringList& staleCaches) const;

    ScreenKit m_kit;
    const DeviceFacts& m_device;
    Member& m_member;
    Handshake& m_handshake;
    const Push& m_push;
    AccountPanel& m_panel;
    MemberPictures& m_pictures;
    SideMenu& m_sideMenu;
    Requests m_requests;
    /// The newest log-in or sign-up, until the next one or the panel's end.
    std::optional<Requests::Id> m_request;
};

} // namespace tirvo
