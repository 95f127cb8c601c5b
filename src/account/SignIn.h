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
class OwedLogOut;
class Push;
class SideMenu;

/// The login and the sign-up: it sends what the account panel submits, and after a success starts
/// the app afresh for the new member.
class SignIn
{
public:
    SignIn(const ScreenKit& kit, Dialogs& dialogs, const DeviceFacts& device, Member& member,
           Handshake& handshake, OwedLogOut& owedLogOut, const Push& push, AccountPanel& panel,
           MemberPictures& pictures, SideMenu& sideMenu);

private:
    void LoginAccount(const QString& user, const QString& password);
    void logincom(const Form& reply);
    void CreateAccount(const QString& phone, const QString& nid);
    void createaccom(const Form& reply, const QString& phone, const QString& nid);

    /// What a post that has yet to go out waits for.
    enum class Awaited { LogOut, EarlierOnes };

    void send(AccountForm& form, CoreMode mode, const QString& val, const Http::Replied& replied);
    void afterLogOut(AccountForm& form, Requests::Id request, Action send);
    void afterEarlierOnes(AccountForm& form, Requests::Id request, Action send);
    /// Whatever waits to go out never will.
    void withdraw();
    void giveBack();
    void returnToCard(const QStringList& staleCaches) const;

    ScreenKit m_kit;
    const DeviceFacts& m_device;
    Member& m_member;
    Handshake& m_handshake;
    OwedLogOut& m_owedLogOut;
    const Push& m_push;
    AccountPanel& m_panel;
    MemberPictures& m_pictures;
    SideMenu& m_sideMenu;
    Requests m_requests;
    /// The post that waits for the server to be done with the last member, if one does.
    struct Waiting
    {
        AccountForm* form;
        Awaited awaited;
        Requests::Id request;
    };
    std::optional<Waiting> m_waiting;
    Lifetime m_afterLogOut;
};

} // namespace tirvo
