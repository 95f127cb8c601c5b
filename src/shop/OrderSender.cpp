#include "shop/OrderSender.h"

#include "core/Dialogs.h"
#include "core/Member.h"
#include "core/PopupHost.h"
#include "shop/CheckoutPanel.h"

namespace tirvo {
namespace {

constexpr double Refused = -1;
constexpr char OrdersCache[] = "order";

} // namespace

OrderSender::OrderSender(const ScreenKit& kit, Dialogs& dialogs, PopupHost& popups, Member& member,
                         Cart& cart, CheckoutPanel& checkout)
    : m_kit(kit), m_dialogs(dialogs), m_popups(popups), m_member(member), m_cart(cart),
      m_checkout(checkout), m_waits(dialogs)
{
    checkout.submitted.add([this] { submit(Unanswered::Ask); });
    member.loggedOut.add([this] { forgetOrders(); });
    kit.operations.add("checkLastOrder", [this] {
        m_checkout.SHIP_OFF();
        showOrdersAfresh();
    });
    kit.operations.add("sendOrderAgain", [this] {
        // The question may have stood while a reply came and closed the checkout.
        if (m_checkout.readyToSend())
            submit(Unanswered::Told);
    });
}

void OrderSender::submit(Unanswered unanswered)
{
    const Delivery delivery = m_checkout.choices().delivery;
    // The server takes no parcel orders.
    if (delivery == Delivery::Express)
        return;
    if (delivery == Delivery::Home && toSatang(m_member.MONEY) < m_cart.total())
        return askForTopUp();
    if (!m_unanswered.isEmpty() && unanswered == Unanswered::Ask)
        return askBeforeSendingAgain();

    m_checkout.setOrderUnderWay(true);
    // When the wait gives up and says so, whether to try again is for the member to decide.
    const int order = m_ordersSent + 1;
    SHIPPAYDO(m_waits.DIALOG_LOADING([this, order] {
        if (m_awaited == order)
            endWait();
    }));
}

void OrderSender::askForTopUp()
{
    alert("Please top up the wallet|กรุณาเติมเงินใส่ Wallet",
          "Sorry, your request could not be processed due to insufficient funds in wallet|"
          "ขออภัย ไม่สามารถดำเนินการตามคำขอของคุณได้เนื่องจากเงินใน Wallet ไม่เพียงพอ ");
    m_popups.PopOn(PopupId::TopUp);
}

void OrderSender::askBeforeSendingAgain()
{
    const Language& language = m_kit.language;
    m_dialogs.DIALOG_FUNC = "0→checkLastOrder¦0→sendOrderAgain¦";
    m_dialogs.DIALOG_OPTION(
        language.langshow("Your last order may have gone through|คำสั่งซื้อล่าสุดของคุณอาจส่งถึงแล้ว"),
        language.langshow("No reply came for it. Please check 'My orders' first: sending it again "
                          "may order it twice.|ยังไม่ได้รับการตอบกลับสำหรับคำสั่งซื้อนั้น "
                          "กรุณาตรวจสอบที่เมนู 'คำสั่งซื้อของฉัน' ก่อน การส่งอีกครั้งอาจเป็นการสั่งซื้อซ้ำ"),
        language.langshow("Cancel|ยกเลิก"),
        language.langshow("Check my orders|ตรวจสอบคำสั่งซื้อ") + "|1¦" +
            language.langshow("Send again|ส่งอีกครั้ง") + "|2");
}

void OrderSender::SHIPPAYDO(Waits::Ticket wait)
{
    m_kit.network.NETCheck();
    const int order = ++m_ordersSent;
    m_awaited = order;
    m_unanswered += {order, wait, m_cart.CARTList()};
    m_kit.server.postCore(CoreMode::SendOrder, {{"val", OrderValue(m_cart, m_checkout.choices())}},
                          [this, order](const Form& reply) { SHIPPAYDOAFTER(reply, order); });
}

void OrderSender::SHIPPAYDOAFTER(const Form& reply, int order)
{
    const auto sent = std::ranges::find(m_unanswered, order, &SentOrder::number);
    if (sent == m_unanswered.end())
        return;
    const QList<CartLine> lines = sent->lines;
    m_waits.DIALOG_UNLOADING(sent->wait);
    m_unanswered.erase(sent);

    const bool refused = toNumber(reply["ret"]) == Refused;
    const bool otherAwaited = m_awaited != 0 && m_awaited != order;
    // The late refusal of an order that has been sent again says nothing about the new one.
    if (refused && otherAwaited)
        return;

    m_kit.network.NETUncheck();
    if (!otherAwaited)
        endWait();
    if (refused) {
        return alert("Sorry. The system cannot process your request at this time.|"
                     "ขออภัย ระบบไม่สามารถดำเนินการได้ในขณะนี้",
                     "Please try again later|กรุณาลองใหม่ภายหลัง");
    }

    m_cart.takeOut(lines);
    alert("Order sent!|ส่งคำสั่งซื้อแล้ว!",
          "Please check at 'My orders' tab|ตรวจสอบคำสั่งซื้อของคุณได้ที่เมนู 'คำสั่งซื้อของฉัน'");
    m_checkout.SHIP_OFF();
    showOrdersAfresh();
}

void OrderSender::showOrdersAfresh()
{
    Navigation& navigation = m_kit.navigation;
    // The list stored a moment ago may not hold the order yet.
    m_kit.caches.DELCACHE(OrdersCache);
    navigation.nowM = ScreenId::Orders;
    navigation.tmpnowM = ScreenId::None;
    navigation.callmenu();
}

void OrderSender::endWait()
{
    m_awaited = 0;
    m_checkout.setOrderUnderWay(false);
}

void OrderSender::forgetOrders()
{
    endWait();
    m_waits.forget();
    m_unanswered.clear();
}

void OrderSender::alert(const QString& title, const QString& message)
{
    const Language& language = m_kit.language;
    m_dialogs.DIALOG_SHOW(language.langshow(title), language.langshow(message),
                          language.langshow("OK|ตกลง"));
}

} // namespace tirvo
