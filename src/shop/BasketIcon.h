#pragma once

#include "core/Buttons.h"
#include "core/ScreenKit.h"
#include "display/Text.h"

namespace tirvo {

class Cart;

/// The floating basket that counts the cart's packs while neither side panel is open.
class BasketIcon
{
public:
    BasketIcon(const ScreenKit& kit, const Clip& view, Cart& cart);

    /// Does nothing while the cart is empty.
    void ICON_BASKET_ON();
    void ICON_BASKET_OFF();
    void layOut() const;

    Listeners<> tapped;

private:
    void iconbasket_showitem() const;
    void glideIn() const;
    double restingY() const;
    double parkedX() const;

    const Metrics& m_metrics;
    const Cart& m_cart;
    Clip iconbasket;
    Text t;
    Buttons m_buttons;
    bool m_on = false;
};

} // namespace tirvo
