#pragma once

#include "core/ScreenKit.h"
#include "shop/Cart.h"

namespace tirvo {

class CheckoutPanel;
class Dialogs;
struct Member;
class PopupHost;

/// Sends the cart as an order. A second post would be a second order, so only a tap ever posts,
/// and while the fate of an order is unknown, the member is told so before another goes out.
/// Until its reply comes, an order holds a claim on the packs it carried, in the cart.
class OrderSender
{
public:
    OrderSender(const ScreenKit& kit, Dialogs& dialogs, PopupHost& popups, Member& member,
                Cart& cart, CheckoutPanel& checkout);

private:
    /// An order that has gone out and has had no reply.
    struct SentOrder
    {
        int number = 0;
        /// The member has chosen to look it up, so it no longer asks before the next order.
        bool told = false;
    };

    enum class Unanswered { Ask, Told };

    void submit(Unanswered unanswered);
    void askForTopUp();
    /// Whether an order of the packs in the cart may have gone through unbeknown to the member.
    bool inDoubt() const;
    void askBeforeSendingAgain();
    void SHIPPAYDO();
    void SHIPPAYDOAFTER(const Form& reply, int order);
    void refused(int order);
    void accepted(int order);
    void checkOrders();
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
    Timer m_patience;
    int m_ordersSent = 0;
    int m_awaited = 0;             ///< the order that the progress dialog waits for, or 0
    QList<SentOrder> m_unanswered; ///< oldest first
};

} // namespace tirvo
