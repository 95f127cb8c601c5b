/*
 * Takes the two forms from typed fields to the end of the wait. A submit checks the fields, starts
 * the wait and only then notifies its listeners, who can end it through refused() or a method that
 * leaves a note. If nobody does in time, patience runs out and the form gives up by itself.
 * Showing a warning or a note first hides the others.
 */
#include "account/AccountForm.h"

#include "core/Haptics.h"

namespace tirvo {
namespace {

constexpr double PressedAlpha = 0.2;
constexpr int ShortestPhone = 10;

// The frames of the eye and the consent box, and those of the sign-up's warning.
constexpr int Off = 1;
constexpr int On = 2;
constexpr int PhoneTooShort = 2;
constexpr int FieldEmpty = 3;

} // namespace

AccountForm::AccountForm(Stage& stage, const Haptics& haptics, const QString& viewName)
    : inside(stage.make(viewName)), m_haptics(haptics), m_buttons(stage.input(), haptics),
      warn(inside["warn"]), loadshow(inside["loadshow"]), m_noReply(inside["noreply"]),
      m_unconfirmed(inside["unconfirmed"]), m_onItsWay(inside["onitsway"]),
      m_patience(stage.ticker())
{
    inside.setName("inside");
}

void AccountForm::reset()
{
    ClearBtn();
    stopWaiting();
    hideWarnings();
}

void AccountForm::addButton(const QString& name, Action action)
{
    const Clip button = inside[name];
    // The manner leaves out the vibration because the release handler gives it, after its own test
    // of isOpen(). A release while the panel slides away thus neither vibrates nor acts.
    m_buttons.add(
        button, {},
        {.look = dimTo(PressedAlpha), .impact = ButtonManner::Impact::Never, .ready = whileOpen()});
    button.onRelease([this, action = std::move(action)](auto&) {
        if (!isOpen())
            return;
        m_haptics.Vibrate(Haptic::Impact);
        action();
    });
}

bool AccountForm::isOpen() const
{
    return !m_open || m_open();
}

std::function<bool()> AccountForm::whileOpen() const
{
    // Reads m_open at each call, so buttons added in the constructors obey a condition that is set
    // later.
    return [this] { return isOpen(); };
}

void AccountForm::addField(const Field& field, const Clip& placeholder)
{
    const auto touched = [this, placeholder](auto&&...) {
        m_haptics.Vibrate(Haptic::Selection);
        placeholder.hide();
        hideWarnings();
    };
    field.onPress(touched);
    field.onFocus(touched);
}

void AccountForm::startWaiting()
{
    hideWarnings();
    loadshow.show();
    m_patience.start([this] { giveUp(); });
}

void AccountForm::noReply()
{
    // Without a running wait this does nothing, so a late call can't replace the warning or note
    // that ended it.
    if (m_patience.running())
        giveUp();
}

void AccountForm::giveUp()
{
    endWaiting(m_noReply);
    gaveUp.notify();
}

void AccountForm::logOutUnconfirmed()
{
    endWaiting(m_unconfirmed);
}

void AccountForm::earlierOneOnItsWay()
{
    endWaiting(m_onItsWay);
}

void AccountForm::endWaiting(const Clip& note)
{
    stopWaiting();
    // Hiding comes first because the note is itself among the clips that hideWarnings() hides.
    hideWarnings();
    note.show();
}

void AccountForm::stopWaiting()
{
    m_patience.stop();
    loadshow.hide();
}

// One clip holds a message per frame: 1, the default, for a refusal, 2 for a short phone number
// and 3 for an empty field.
void AccountForm::showWarning(int frame) const
{
    hideWarnings();
    warn.gotoAndStop(frame);
    warn.show();
}

void AccountForm::hideWarnings() const
{
    for (const Clip& warning : {warn, m_noReply, m_unconfirmed, m_onItsWay})
        warning.hide();
}

void AccountForm::refuse()
{
    stopWaiting();
    showWarning();
}

LoginForm::LoginForm(Stage& stage, const Haptics& haptics)
    : AccountForm(stage, haptics, "LoginForm"), usertxt(inside.field("usertxt")),
      pwdtxt(inside.field("pwdtxt")), useru(inside["useru"]), pwdu(inside["pwdu"])
{
    addField(usertxt, useru);
    addField(pwdtxt, pwdu);
    usertxt.onBlur([this] { outfocus(); });
    pwdtxt.onBlur([this] { outfocus(); });

    addButton("b1", [this] { bupdo(); });
    // The password shows only while the eye is held, wherever the finger is lifted.
    m_buttons.add(inside["eye"], {},
                  {.look =
                       [this](const Clip& eye, bool held) {
                           eye.gotoAndStop(held ? On : Off);
                           pwdtxt.setMasked(!held);
                       },
                   .ready = whileOpen()});
}

void LoginForm::reset()
{
    AccountForm::reset();
    usertxt.setText({});
    forgetPassword();
    // Last, because the placeholders come back only over fields that are already empty.
    outfocus();
}

void LoginForm::kdown()
{
    // The Enter key bypasses addButton(), so the vibration is given here and isOpen() isn't asked:
    // the caller has to know that the login form is open.
    m_haptics.Vibrate(Haptic::Impact);
    bupdo();
}

void LoginForm::refused()
{
    refuse();
    pwdu.show();
}

void LoginForm::bupdo()
{
    if (usertxt.text().isEmpty() || pwdtxt.text().isEmpty())
        return;
    // A listener may end the wait at once. Started after the notification, the wait would hide
    // that listener's note and leave the indicator up.
    startWaiting();
    submitted.notify(usertxt.text(), pwdtxt.text());
}

void LoginForm::outfocus() const
{
    useru.setVisible(usertxt.text().isEmpty());
    pwdu.setVisible(pwdtxt.text().isEmpty());
}

SignUpForm::SignUpForm(Stage& stage, const Haptics& haptics)
    : AccountForm(stage, haptics, "SignUpForm"), phone(inside.field("phone")),
      nid(inside.field("nid")), ind(inside["ind"])
{
    for (const Field& field : {phone, nid}) {
        field.allowOnly("0-9");
        addField(field);
    }
    addButton("b0", [this] { termsWanted.notify(); });
    addButton("b1", [this] { b2updo(); });
    addButton("b3", [this] { ind.gotoAndStop(ind.frame() == Off ? On : Off); });
}

void SignUpForm::reset()
{
    AccountForm::reset();
    ind.gotoAndStop(Off);
    phone.setText({});
    nid.setText({});
}

void SignUpForm::refused()
{
    phone.setText({});
    refuse();
}

void SignUpForm::b2updo()
{
    // Tested before the length, since an empty phone number has length 0 and would be reported as
    // too short. With both fields filled, 9 digits fail the next test and 10 pass.
    if (phone.text().isEmpty() || nid.text().isEmpty())
        return showWarning(FieldEmpty);
    if (phone.text().size() < ShortestPhone)
        return showWarning(PhoneTooShort);
    startWaiting();
    submitted.notify(phone.text(), nid.text());
}

} // namespace tirvo
