#pragma once

#include "account/AccountForm.h"
#include "core/ScreenKit.h"

namespace tirvo {

class Cover;

/// The panel that slides up over the welcome buttons with the login or the sign-up form.
class AccountPanel
{
public:
    enum class Frame { Login = 1, SignUp = 2, Empty = 3 };

    AccountPanel(const ScreenKit& kit, const Clip& view, Cover& cover);

    void AccountOn(Frame frame);
    /// Leaves the cover to the caller.
    void AccountOff();
    /// Closes the panel and fades the cover in that many frames.
    void close(int coverFrames);
    void layOut() const;

    LoginForm login;
    SignUpForm signUp;
    /// The panel has begun to leave, however it was closed.
    Listeners<> closed;

private:
    void turnTo(Frame frame);
    double hiddenY() const;

    Input& m_input;
    Clip account;
    const Metrics& m_metrics;
    Cover& m_cover;
    bool accounton = false;
};

} // namespace tirvo
