#pragma once

#include "display/Clip.h"
#include "display/Listeners.h"

namespace tirvo {

/// The layer that dims the stage under a pop-up, the account panel or the image viewer.
class Cover
{
public:
    explicit Cover(const Clip& view);

    void CoverAllOn(double alpha, int frames) const;
    /// Also closes what lies on it.
    void CoverAllOff(int frames) const;

    const Clip coverall;
    Listeners<> closing;
    /// A release on the cover closes nothing; it only drops a press.
    Listeners<> released;
};

} // namespace tirvo
