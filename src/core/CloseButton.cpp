#include "core/CloseButton.h"

#include "core/Metrics.h"

namespace tirvo {

CloseButton::CloseButton(const Clip& view, const Metrics& metrics)
    : closebtn(view), m_metrics(metrics)
{
    closebtn.hide();
}

void CloseButton::park()
{
    constexpr double Inset = 80;
    ClosebtnX = m_metrics.W - Inset * m_metrics.MUL;
    ClosebtnY = 0;
    layOut();
}

void CloseButton::layOut() const
{
    closebtn.moveTo(ClosebtnX, ClosebtnY);
}

void CloseButton::ClosebtnShow(double x, double y, double scale, Motion motion)
{
    ClosebtnON = true;
    m_arrived = false;
    ClosebtnX = x;
    ClosebtnY = y;
    closebtn.set({.x = x, .y = y, .scale = scale, .alpha = 0});
    closebtn.show();
    closebtn.animate({.scale = m_metrics.MUL, .alpha = 1}, motion, [this] { m_arrived = true; });
}

void CloseButton::ClosebtnHide(double scale, Motion motion)
{
    ClosebtnClick({}, {});
    ClosebtnON = false;
    closebtn.animateOut({.scale = scale, .alpha = 0}, motion);
}

void CloseButton::ClosebtnClick(PointerHandler pressed, PointerHandler released) const
{
    closebtn.onPress(std::move(pressed));
    closebtn.onRelease(std::move(released));
}

} // namespace tirvo
