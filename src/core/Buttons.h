#pragma once

#include "display/Input.h"

namespace tirvo {

class Haptics;

/// How a button shows that it is pressed, and how it returns to rest.
using PressLook = std::function<void(const Clip& button, bool pressed)>;

/// The button's alpha.
PressLook dimTo(double pressed, double atRest = 0);
/// The alpha of a highlight that belongs to the button.
PressLook dimOther(const Clip& highlight, double pressed);
/// A close button's: it shrinks a little and springs back.
PressLook shrink();

/// How a button behaves.
struct ButtonManner
{
    enum class Acts { OverIt, Anywhere };
    enum class Impact { OnAction, OnAnyRelease, Never };

    PressLook look = dimTo(0.3);
    Acts acts = Acts::OverIt; ///< where the release must be
    Impact impact = Impact::OnAction;
    std::function<bool()> ready; ///< when given, a press counts only while it holds
};

/// The press-and-release buttons of one view. A press ticks and shows; the release restores every
/// look, gives an impact and acts.
class Buttons
{
public:
    Buttons(Input& input, const Haptics& haptics) : m_haptics(haptics), m_watch(input) {}

    void add(const Clip& button, Action action, ButtonManner manner = {});
    /// Forgets the press, if there is one, and puts every button at rest.
    void clear();

private:
    struct Button
    {
        Clip clip;
        Action action;
        ButtonManner manner;
    };

    void press(const Button& button);
    void release(const Button& button, const Clip& target);

    const Haptics& m_haptics;
    PointerWatch m_watch;
    QList<Button> m_buttons;
};

} // namespace tirvo
