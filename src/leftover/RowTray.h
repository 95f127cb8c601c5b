#pragma once

#include "display/Clip.h"

namespace tirvo {

/// The buttons that slide in from the end of a row. Played, it stops open; played on, closed.
class RowTray
{
public:
    explicit RowTray(const Clip& view);

    bool cmd = false; ///< set on the way out: it doesn't stop open, but closes again

private:
    Lifetime m_lifetime;
};

} // namespace tirvo
