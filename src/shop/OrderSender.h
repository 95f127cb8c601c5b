#pragma once

#include "core/Requests.h"
#include "core/ScreenKit.h"
#include "shop/Cart.h"

namespace tirvo {

class CheckoutPanel;
class NativeView;
class Dialogs;
struct Member;
class PopupHost;

/// Sends the cart as an order. A second post would be a second order, so only a tap ever posts,
/// and while the fate of an order is unknown, the member is told so before another goes out.
/// Each order has a wait of its own, and until its reply comes it holds a claim on the packs it
/// carried, in the cart.
class OrderSender
{
public:
    OrderSender(const ScreenKit& kit, Dialogs& dialogs, PopupHost& popups, Member& member,
                Cart& cart, CheckoutPanel& checkout);

private:
    /// An order that has gone out and has had no reply. Its request is its number, and the name of
    /// its claim on the cart.
    struct SentOrder
    {
        Requests::Id number = 0;
        /// Its wait has not given up yet.
        bool patient = true;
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
    void SHIPPAYDOAFTER(const Form& reply, Requests::Id order);
    void refused(Requests::Id order);
    void accepted(Requests::Id order);
    void gaveUp(Requests::Id order, Requests::NoVerdict how);
    void checkOrders();
    void showOrdersAfresh();
    /// The checkout's button stays off while an order is within its patience.
    bool underWay() const;
    void forgetOrders();
    void alert(const QString& title, const QString& message);

    ScreenKit m_kit;
    Dialogs& m_dialogs;
    PopupHost& m_popups;
    const Member& m_member;
    Cart& m_cart;
    CheckoutPanel& m_checkout;
    Requests m_requests;
    Requests::Id m_newest = 0; ///< the last order sent
    /// Whether to send again while an order may have gone through; a reply may settle it first.
    std::unique_ptr<NativeView> m_question;
    QList<SentOrder> m_unanswered; ///< oldest first
};

} // namespace tirvo
