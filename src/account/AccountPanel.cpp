/*
 * Slides one panel in and out with either the login or the sign-up form in it. The flag accounton
 * is set first on opening and dropped first on leaving, so the forms' buttons and the Enter key
 * are dead while the panel slides away. The cover's closing also ends in AccountOff(), and the
 * flag makes a second call harmless.
 */
#include "account/AccountPanel.h"

#include "core/Cover.h"

namespace tirvo {
namespace {

constexpr double CoverAlpha = 0.6;
constexpr Motion Sliding = strongOut(60);
constexpr int DismissalFrames = 30;

} // namespace

AccountPanel::AccountPanel(const ScreenKit& kit, const Clip& view, Cover& cover)
    : login(kit.stage, kit.haptics), signUp(kit.stage, kit.haptics), m_input(kit.stage.input()),
      account(view), m_metrics(kit.metrics), m_cover(cover)
{
    account.hide();
    turnTo(Frame::Login);
    login.onClose([this] { close(DismissalFrames); });
    signUp.onClose([this] { close(DismissalFrames); });
    for (AccountForm* form : std::initializer_list<AccountForm*>{&login, &signUp})
        form->takePressesWhile([this] { return accounton; });
    kit.operations.add("AccountOn", [this](const QString& frame) {
        // Only the number 2 opens the sign-up: text that is no number becomes 0 and, like 3, falls
        // back to the login.
        AccountOn(Frame(frame.toInt()) == Frame::SignUp ? Frame::SignUp : Frame::Login);
    });
    kit.operations.add("AccountOff", [this] { AccountOff(); });

    cover.closing.add([this] { AccountOff(); });
    cover.released.add([this] {
        login.ClearBtn();
        signUp.ClearBtn();
    });
    m_input.entered.add([this] {
        if (accounton && account.frame() == int(Frame::Login))
            login.kdown();
    });
}

void AccountPanel::AccountOn(Frame frame)
{
    accounton = true;
    turnTo(frame);
    m_cover.CoverAllOn(CoverAlpha, Sliding.frames);
    // The form is already in, as the panel's height enters into hiddenY(). On a stage 1000 high, a
    // panel of 400 starts at 1400 and comes to rest at 500.
    account.setY(hiddenY());
    account.show();
    layOut();
}

void AccountPanel::AccountOff()
{
    if (!std::exchange(accounton, false))
        return;
    closed.notify();
    m_input.focus({});
    account.animate({.y = hiddenY()}, Sliding, [this] {
        account.hide();
        // What was typed must not wait in the hidden panel for whoever opens it next.
        login.reset();
        signUp.reset();
    });
}

void AccountPanel::close(int coverFrames)
{
    AccountOff();
    m_cover.CoverAllOff(coverFrames);
}

void AccountPanel::layOut() const
{
    if (accounton)
        account.animate({.y = m_metrics.H / 2}, Sliding);
}

// Both forms are reset and at most one is attached; Frame::Empty matches neither and leaves the
// panel without a form.
void AccountPanel::turnTo(Frame frame)
{
    account.gotoAndStop(int(frame));
    const std::pair<Frame, AccountForm*> forms[] = {{Frame::Login, &login},
                                                    {Frame::SignUp, &signUp}};
    for (const auto& [itsFrame, form] : forms) {
        form->reset();
        if (itsFrame == frame)
            account.add(form->inside);
        else
            form->inside.detach();
    }
}

double AccountPanel::hiddenY() const
{
    return m_metrics.H + account.height();
}

} // namespace tirvo
