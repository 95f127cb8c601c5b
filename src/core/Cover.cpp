#include "core/Cover.h"

namespace tirvo {

Cover::Cover(const Clip& view) : coverall(view)
{
    coverall.hide();
    coverall.setAlpha(0);
    coverall.onRelease([this](auto&) { released.notify(); });
}

void Cover::CoverAllOn(double alpha, int frames) const
{
    coverall.setAlpha(0);
    coverall.show();
    coverall.animate({.alpha = alpha}, strongOut(frames));
}

void Cover::CoverAllOff(int frames) const
{
    closing.notify();
    coverall.animateOut({.alpha = 0}, strongOut(frames));
}

} // namespace tirvo
