#pragma once

#include "core/Buttons.h"
#include "core/Patience.h"
#include "display/Stage.h"
#include "display/Text.h"

namespace tirvo {

/// What the account panel's two forms share: their buttons, the warning and the wait for a reply.
class AccountForm
{
public:
    virtual ~AccountForm() = default;

    /// Empties the fields and puts every control at rest.
    virtual void reset();
    void ClearBtn() { m_buttons.clear(); }
    void onClose(Action close) { addButton("b2", std::move(close)); }
    /// The buttons take presses only while this holds: not while the panel slides away.
    void takePressesWhile(std::function<bool()> open) { m_open = std::move(open); }
    /// Ends the wait, saying that nothing could be sent because the server has not confirmed the
    /// last log-out on the phone.
    void logOutUnconfirmed();
    /// Ends the wait, saying that nothing could be sent because an earlier request is still on
    /// its way, which the server would book on this member.
    void earlierOneOnItsWay();
    /// Ends the wait as patience does: no reply came, or none that said anything.
    void noReply();

    const Clip inside;
    /// Patience has run out, and the form says that no reply came.
    Listeners<> gaveUp;

protected:
    AccountForm(Stage& stage, const Haptics& haptics, const QString& viewName);

    /// The button acts on a release over it, wherever the finger came down.
    void addButton(const QString& name, Action action);
    /// A press on the field, or its taking the focus, hides the warning and the placeholder.
    void addField(const Field& field, const Clip& placeholder = {});
    /// Shows the waiting indicator, until a refusal or until patience runs out.
    void startWaiting();
    void showWarning(int frame = 1) const;
    void refuse();

    bool isOpen() const;
    /// For the manner of each of its buttons.
    std::function<bool()> whileOpen() const;

    const Haptics& m_haptics;
    Buttons m_buttons;

private:
    void giveUp();
    void stopWaiting();
    void hideWarnings() const;

    /// Ends the wait with that note.
    void endWaiting(const Clip& note);

    Clip warn, loadshow, m_noReply, m_unconfirmed, m_onItsWay;
    Patience m_patience;
    std::function<bool()> m_open;
};

/// Asks for a user name and a password.
class LoginForm : public AccountForm
{
public:
    LoginForm(Stage& stage, const Haptics& haptics);

    void reset() override;
    /// What the Enter key does.
    void kdown();
    void forgetPassword() const { pwdtxt.setText({}); }
    void refused();

    Listeners<QString, QString> submitted; ///< the user name and the password

private:
    void bupdo();
    void outfocus() const;

    Field usertxt, pwdtxt;
    Clip useru, pwdu;
};

/// Asks a new member for a phone number and a national id.
class SignUpForm : public AccountForm
{
public:
    SignUpForm(Stage& stage, const Haptics& haptics);

    void reset() override;
    void refused();

    Listeners<QString, QString> submitted; ///< the phone number and the national id
    Listeners<> termsWanted;

private:
    void b2updo();

    Field phone, nid;
    Clip ind;
};

} // namespace tirvo
