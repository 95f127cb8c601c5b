/*
 * Slides the basket icon between a resting place inside the right edge and a parked one beyond it,
 * and keeps its number in step with the cart. The flag m_on holds which of the two is wanted; taps
 * and layout go by it, not by where the animation has got to.
 */
#include "shop/BasketIcon.h"

#include "shop/Cart.h"

namespace tirvo {
namespace {

constexpr Motion Glide = strongOut(60);

} // namespace

BasketIcon::BasketIcon(const ScreenKit& kit, const Clip& view, Cart& cart)
    : m_metrics(kit.metrics), m_cart(cart), iconbasket(view), t(view.text("t")),
      m_buttons(kit.stage.input(), kit.haptics)
{
    iconbasket.hide();
    m_buttons.add(iconbasket, [this] { tapped.notify(); },
                  {.look = dimOther(view["btn"], 0.3),
                   .acts = ButtonManner::Acts::Anywhere,
                   .ready = [this] { return m_on; }});
    cart.changed.add([this] { iconbasket_showitem(); });
    cart.emptied.add([this] { ICON_BASKET_OFF(); });
}

void BasketIcon::ICON_BASKET_ON()
{
    if (m_cart.CARTamount() <= 0)
        return;
    m_on = true;
    iconbasket.show();
    glideIn();
}

void BasketIcon::ICON_BASKET_OFF()
{
    // Cleared before the icon has slid out, so a tap on the way out is already refused.
    m_on = false;
    iconbasket.animateOut({.x = parkedX(), .y = restingY()}, Glide);
}

void BasketIcon::layOut() const
{
    if (m_on)
        return glideIn();
    const Metrics& m = m_metrics;
    iconbasket.stopAnimation();
    iconbasket.hide();
    iconbasket.moveTo(parkedX(), m.H - (m.tallApple() ? 350 : 300) * m.MUL);
}

void BasketIcon::iconbasket_showitem() const
{
    // It never shows 0, not even on its way out.
    if (m_cart.CARTamount() > 0)
        t.setText(QString::number(m_cart.CARTamount()));
}

void BasketIcon::glideIn() const
{
    iconbasket.animate({.x = m_metrics.W - 150 * m_metrics.MUL, .y = restingY()}, Glide);
}

double BasketIcon::restingY() const
{
    const Metrics& m = m_metrics;
    // With H 2000 and MUL 0.5 this gives 1675 on a tall Apple screen and 1850 elsewhere. The last
    // 100 are divided by MUL, so that part grows as the scale shrinks.
    return m.tallApple() ? m.H - 250 * m.MUL - 100 / m.MUL : m.H - 300 * m.MUL;
}

double BasketIcon::parkedX() const
{
    return m_metrics.W + 250 * m_metrics.MUL;
}

} // namespace tirvo
