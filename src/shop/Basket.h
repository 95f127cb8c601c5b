#pragma once

#include "display/Clip.h"

namespace tirvo {

class BasketIcon;
class Cart;
struct CartLine;
class CartPanel;
class CheckoutPanel;
class Server;
class Metrics;

/// Leads from one step of buying to the next: a product into the cart, the cart to the checkout.
class Basket
{
public:
    Basket(const Clip& overimg, const Metrics& metrics, Server& server, Cart& cart,
           BasketIcon& icon, CartPanel& panel, CheckoutPanel& checkout);

    /// `img` is the picture to fly into the basket; it may be empty.
    void CARTPUSH(const Clip& img, const CartLine& line);

    const Cart& cart() const { return m_cart; }

private:
    /// Leaves nothing of the member's shopping, in the cart or on the stage.
    void abandon();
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
