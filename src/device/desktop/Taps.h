#pragma once

#include "display/Input.h"

namespace tirvo {

/// How far the pointer may stray, in stage pixels, before a tap becomes a drag.
constexpr double TapSlop = 30;

/// Makes buttons of clips: a press and a release on one, with no drag between, runs its action.
class Taps
{
public:
    explicit Taps(Input& input) : m_input(input), m_watch(input) {}

    /// The clip's child `highlight`, if it has one, shows while it is pressed. The clip must not
    /// outlive this object, which the action may destroy.
    void bind(const Clip& button, Action action);

private:
    void press(const Clip& button, const Action& action);

    Input& m_input;
    PointerWatch m_watch;
};

} // namespace tirvo
