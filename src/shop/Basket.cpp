/*
 * Adds a product to the cart and flies its picture to wherever the cart now shows: the top row of
 * the open panel, or else the floating icon. An open checkout gives way to the cart panel first.
 * One picture holder serves every flight, and the start of a visit clears both cart and stage.
 */
#include "shop/Basket.h"

#include "core/Server.h"
#include "shop/BasketIcon.h"
#include "shop/Cart.h"
#include "shop/CartPanel.h"
#include "shop/CheckoutPanel.h"

namespace tirvo {
namespace {

/// How far above the stage's centre the flight starts.
constexpr double TakeOffHeight = 331;
constexpr Motion Flight{30, Ease::CircularOut};

} // namespace

Basket::Basket(const Clip& overimg, const Metrics& metrics, Server& server, Cart& cart,
               BasketIcon& icon, CartPanel& panel, CheckoutPanel& checkout)
    : imgplace(overimg["imgplace"]), m_metrics(metrics), m_cart(cart), m_icon(icon), m_panel(panel),
      m_checkout(checkout)
{
    imgplace.hide();
    panel.checkedOut.add([this] { m_checkout.SHIP_ON(); });
    server.visitBegun.add([this] { abandon(); });
}

void Basket::CARTPUSH(const Clip& img, const CartLine& line)
{
    // The line must be in the cart first: the panel builds its rows from the cart, and the icon
    // refuses to show for an empty one.
    m_cart.add(line);
    if (m_panel.isOpen()) {
        m_panel.makeRoomForPicture();
    } else if (m_checkout.isOpen()) {
        m_checkout.SHIP_OFF();
        m_panel.CART_ON();
    } else {
        m_icon.ICON_BASKET_ON();
        return fly(img, iconMouth(), {});
    }
    fly(img, m_panel.landingPlace(), [this] { m_panel.growTopPicture(); });
}

void Basket::abandon()
{
    m_panel.CART_OFF();
    m_cart.clear();
    m_checkout.SHIP_OFF();
    imgplace.stopAnimation();
    imgplace.hide();
}

void Basket::fly(const Clip& img, QPointF to, Action arrived)
{
    const Metrics& m = m_metrics;
    imgplace.clear();
    imgplace.add(img);
    imgplace.set({.x = m.W / 2, .y = m.H / 2 - TakeOffHeight * m.MUL, .scale = m.MUL});
    imgplace.show();
    imgplace.animate({.x = to.x(), .y = to.y(), .scale = 0}, Flight, std::move(arrived));
}

QPointF Basket::iconMouth() const
{
    // With W 1000, H 2000 and MUL 0.5 the flight ends at (950, 1875), or at (950, 1850) on a tall
    // Apple screen.
    const Metrics& m = m_metrics;
    return {m.W - 100 * m.MUL, m.H - (m.tallApple() ? 300 : 250) * m.MUL};
}

} // namespace tirvo
