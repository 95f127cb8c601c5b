#pragma once

#include "core/ScreenKit.h"

namespace tirvo {

class Cart;
class CheckoutPanel;
class Dialogs;
struct Member;
class PopupHost;

/// Sends the cart as an order. A second post would be a second order, so only a tap ever posts.
class OrderSender
{
public:
    OrderSender(const ScreenKit& kit, Dialogs& dialogs, PopupHost& popups, Member& member,
                Cart& cart, CheckoutPanel& checkout);

private:
    void submit();
    void askForTopUp();
    void SHIPPAYDO();
    void SHIPPAYDOAFTER(const Form& reply, int order);
    void endWait();
    void alert(const QString& title, const QString& message);

    ScreenKit m_kit;
    Dialogs& m_dialogs;
    PopupHost& m_popups;
    const Member& m_member;
    Cart& m_cart;
    CheckoutPanel& m_checkout;
    Timer m_patience;
    int m_ordersSent = 0;
};

} // namespace tirvo
