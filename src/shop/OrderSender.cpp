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
      m_checkout(checkout), m_requests(kit.server, dialogs)
{
    checkout.submitted.add([this] { submit(Unanswered::Ask); });
    // Its requests end with the visit, and what it notes of them goes with them.
    kit.server.visitBegun.add([this] { forgetOrders(); });
    kit.operations.add("checkLastOrder", [this] { checkOrders(); });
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
    if (unanswered == Unanswered::Ask && inDoubt())
        return askBeforeSendingAgain();

    m_checkout.setOrderUnderWay(true);
    SHIPPAYDO();
}

void OrderSender::askForTopUp()
{
    alert("Please top up the wallet|กรุณาเติมเงินใส่ Wallet",
          "Sorry, your request could not be processed due to insufficient funds in wallet|"
          "ขออภัย ไม่สามารถดำเนินการตามคำขอของคุณได้เนื่องจากเงินใน Wallet ไม่เพียงพอ ");
    m_popups.PopOn(PopupId::TopUp);
}

bool OrderSender::inDoubt() const
{
    // An order whose packs have all left the cart, with another order or by the member's hand,
    // cannot be ordered twice by this one.
    return std::ranges::any_of(m_unanswered, [this](const SentOrder& sent) {
        return !sent.told && m_cart.claims(sent.number);
    });
}

void OrderSender::askBeforeSendingAgain()
{
    const Language& language = m_kit.language;
    m_dialogs.DIALOG_FUNC = "0→checkLastOrder¦0→sendOrderAgain¦";
    m_question = m_dialogs.question(
        language.langshow("Your last order may have gone through|คำสั่งซื้อล่าสุดของคุณอาจส่งถึงแล้ว"),
        language.langshow("No reply came for it. Please check 'My orders' first: sending it again "
                          "may order it twice.|ยังไม่ได้รับการตอบกลับสำหรับคำสั่งซื้อนั้น "
                          "กรุณาตรวจสอบที่เมนู 'คำสั่งซื้อของฉัน' ก่อน การส่งอีกครั้งอาจเป็นการสั่งซื้อซ้ำ"),
        language.langshow("Cancel|ยกเลิก"),
        language.langshow("Check my orders|ตรวจสอบคำสั่งซื้อ") + "|1¦" +
            language.langshow("Send again|ส่งอีกครั้ง") + "|2");
}

void OrderSender::SHIPPAYDO()
{
    m_kit.network.NETCheck();
    // Each order is one of its own, and any reply is its verdict. When the wait gives up and says
    // so, whether to try again is for the member to decide.
    const Requests::Id order = m_requests.begin(
        {.verdict = {}}, [this](auto order, const Form& reply) { SHIPPAYDOAFTER(reply, order); },
        [this](auto order, Requests::NoVerdict how) { gaveUp(order, how); });
    m_newest = order;
    m_unanswered += SentOrder{order};
    m_cart.claim(order);
    m_requests.postCore(order, CoreMode::SendOrder,
                        {{"val", OrderValue(m_cart, m_checkout.choices())}});
}

void OrderSender::SHIPPAYDOAFTER(const Form& reply, Requests::Id order)
{
    m_unanswered.removeIf([order](const SentOrder& sent) { return sent.number == order; });
    // While another order is within its patience, the spinner is that order's.
    if (!underWay())
        m_kit.network.NETUncheck();
    m_checkout.setOrderUnderWay(underWay());
    // The reply may settle what the member was asked.
    if (!inDoubt())
        m_question.reset();

    if (toNumber(reply["ret"]) == Refused)
        return refused(order);
    accepted(order);
}

void OrderSender::refused(Requests::Id order)
{
    // The packs are the member's again. It says so only for the newest order, and only while
    // its packs have not gone out with another: otherwise the reply that counts is that order's,
    // and "try again" would invite a second order of them.
    const bool overtaken = !m_cart.release(order) || order != m_newest;
    if (overtaken)
        return;
    alert("Sorry. The system cannot process your request at this time.|"
          "ขออภัย ระบบไม่สามารถดำเนินการได้ในขณะนี้",
          "Please try again later|กรุณาลองใหม่ภายหลัง");
}

void OrderSender::accepted(Requests::Id order)
{
    m_cart.takeOut(order);
    alert("Order sent!|ส่งคำสั่งซื้อแล้ว!",
          "Please check at 'My orders' tab|ตรวจสอบคำสั่งซื้อของคุณได้ที่เมนู 'คำสั่งซื้อของฉัน'");
    m_checkout.SHIP_OFF();
    showOrdersAfresh();
}

void OrderSender::gaveUp(Requests::Id order, Requests::NoVerdict how)
{
    if (how == Requests::NoVerdict::Unsent) {
        // Nothing of it went out, so nothing can be ordered twice: its packs are the member's
        // again, as if the button had never been pressed.
        m_unanswered.removeIf([order](const SentOrder& sent) { return sent.number == order; });
        m_cart.release(order);
        if (!inDoubt())
            m_question.reset();
    }
    for (SentOrder& sent : m_unanswered) {
        if (sent.number == order)
            sent.patient = false;
    }
    m_checkout.setOrderUnderWay(underWay());
}

void OrderSender::checkOrders()
{
    for (SentOrder& sent : m_unanswered)
        sent.told = true;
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

bool OrderSender::underWay() const
{
    return std::ranges::any_of(m_unanswered, &SentOrder::patient);
}

void OrderSender::forgetOrders()
{
    m_question.reset();
    m_unanswered.clear();
    m_checkout.setOrderUnderWay(false);
}

void OrderSender::alert(const QString& title, const QString& message)
{
    const Language& language = m_kit.language;
    m_dialogs.DIALOG_SHOW(language.langshow(title), language.langshow(message),
                          language.langshow("OK|ตกลง"));
}

} // namespace tirvo
