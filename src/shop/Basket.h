#pragma once

#include "display/Clip.h"

namespace tirvo {

class BasketIcon;
class Cart;
struct CartLine;
class CartPanel;
class CheckoutPanel;
class Metrics;

/// Takes a product into the cart, and shows where it went.
class Basket
{
public:
    /// Of the product's picture, in the pop-up and in flight.
    static constexpr QRectF PicturePlace{-300, -300, 600, 600};

    Basket(const Clip& overimg, const Metrics& metrics, Cart& cart, BasketIcon& icon,
           CartPanel& panel, CheckoutPanel& checkout);

    /// `img` is the picture to fly into the basket; it may be empty.
    void CARTPUSH(const Clip& img, const CartLine& line);
    /// Leaves nothing of the member's shopping, in the cart or on the stage.
    void abandon();

    const Cart& cart() const { return m_cart; }

private:
    void fly(const Clip& img, QPointF to, Action arrived);
    QPointF iconMouth() const;

    Clip imgplace;
    const Metrics& m_metrics;
    Cart& m_cart;
    BasketIcon& m_icon;
    CartPanel& m_panel;
    CheckoutPanel& m_checkout;
};

} // namespace tirvo
