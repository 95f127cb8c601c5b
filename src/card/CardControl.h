#pragma once

#include "display/Clip.h"

namespace tirvo {

/// Something on the card screen that takes a press. Every one of them drags the screen.
struct CardControl
{
    Clip clip;
    Action tapped;               ///< none for a mere handle
    std::function<bool()> ready; ///< when given, a tap counts only while it holds
    bool dims = true;

    bool acts() const { return tapped && (!ready || ready()); }
};

} // namespace tirvo
