#pragma once

#include "core/ScreenKit.h"
#include "core/Waits.h"
#include "shop/Cart.h"

namespace tirvo {

class CheckoutPanel;
class Dialogs;
struct Member;
class PopupHost;

/// Sends the cart as an order. A second post would be a second order, so only a tap ever posts,
/// and while the fate of an order is unknown, the member is told so before another goes out.
class OrderSender
{
public:
    OrderSender(const ScreenKit& kit, Dialogs& dialogs, PopupHost& popups, Member& member,
                Cart& cart, CheckoutPanel& checkout);

private:
    /// An order that has gone out, with the lines as they went.
    struct SentOrder
    {
        int number = 0;
        Waits::Ticket wait = 0;
        QList<CartLine> lines;
    };

    enum class Unanswered { Ask, Told };

    void submit(Unanswered unanswered);
    void askForTopUp();
    void askBeforeSendingAgain();
    void SHIPPAYDO(Waits::Ticket wait);
    void SHIPPAYDOAFTER(const Form& reply, int order);
    void showOrdersAfresh();
    void endWait();
    void forgetOrders();
    void alert(const QString& title, const QString& message);

    ScreenKit m_kit;
    Dialogs& m_dialogs;
    PopupHost& m_popups;
    const Member& m_member;
    Cart& m_cart;
    CheckoutPanel& m_checkout;
    Waits m_waits;
    int m_ordersSent = 0;
    int m_awaited = 0;             ///< the order that the progress dialog waits for, or 0
    QList<SentOrder> m_unanswered; ///< oldest first
};

} // namespace tirvo
