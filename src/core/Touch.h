#pragma once

#include "display/Input.h"

#include <cmath>

namespace tirvo {

/// Where the last drag began, and how far the pointer has come since.
class Touch
{
public:
    Touch(Input& input, double CLICKLIMIT) : m_input(input), CLICKLIMIT(CLICKLIMIT) {}

    void notePress()
    {
        tmpMouseX = m_input.pointer().x();
        tmpMouseY = m_input.pointer().y();
    }

    /// In stage pixels; positive to the right and downwards.
    double dx() const { return m_input.pointer().x() - tmpMouseX; }
    double dy() const { return m_input.pointer().y() - tmpMouseY; }
    /// Whether it went up or down too far to be a tap.
    bool dragged() const { return std::abs(dy()) > CLICKLIMIT; }

    Input& input() const { return m_input; }

private:
    Input& m_input;
    double CLICKLIMIT;
    double tmpMouseX = -1;
    double tmpMouseY = -1;
};

} // namespace tirvo
