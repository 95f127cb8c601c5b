/*
 * Takes an order from its row to its receipt and back. An ordinary order is looked up at once; a
 * booking first goes through a sheet whose answers return later as named operations. When a
 * receipt arrives, listeners of leaving run before it opens, and the close button then leads back
 * and ends in returned. The bill kept in m_bill links these steps.
 */
#include "shop/OrderLookup.h"

#include "core/CloseButton.h"
#include "core/Dialogs.h"
#include "core/Scrambler.h"
#include "shop/CodeLookup.h"
#include "shop/ReceiptScreen.h"

namespace tirvo {
namespace {

constexpr int CancelChoice = 3;

} // namespace

OrderLookup::OrderLookup(const ScreenKit& kit, const Scrambler& scrambler, Dialogs& dialogs,
                         CloseButton& closeButton, ReceiptScreen& receipt, CodeLookup& codes)
    : m_kit(kit), m_scrambler(scrambler), m_dialogs(dialogs), m_closeButton(closeButton),
      m_receipt(receipt), m_codes(codes)
{
    kit.operations.add("orderbookingtap",
                       [this](const QString& mode) { orderbookingtap(wholeNumberIn(mode)); });
    // No request cancels an order: the look-up only tells whether it still stands.
    kit.operations.add("ORDERCANCEL", [this] { lookUp(); });
}

void OrderLookup::open(const OrderRecord& order)
{
    // Kept in a member because the dialog's answers reach lookUp() without the order they belong
    // to.
    m_bill = order.bill;
    if (order.booking())
        showBookingSheet(order.reference);
    else
        lookUp();
}

void OrderLookup::showBookingSheet(const QString& reference)
{
    const Language& language = m_kit.language;
    // The answers call orderbookingtap with 3, which is CancelChoice and asks for confirmation, or
    // with 0, which goes straight to the look-up.
    m_dialogs.DIALOG_FUNC = "1→orderbookingtap→3¦1→orderbookingtap→0¦";
    m_dialogs.DIALOG_ACTION(
        language.pick("Booking ID : ", "เลขอ้างอิง : ") + reference, {}, language.pick("Close", "ปิด"),
        language.pick("Cancel Order|2¦View details|0", "ยกเลิกคำสั่งซื้อ|2¦ดูคำสั่งซื้อ|0"));
}

void OrderLookup::orderbookingtap(int mode)
{
    if (mode != CancelChoice)
        return lookUp();
    const Language& language = m_kit.language;
    m_dialogs.DIALOG_FUNC = "0→ORDERCANCEL¦";
    m_dialogs.DIALOG_OPTION(language.pick("Confirm to cancel order", "ยืนยันการยกเลิกคำสั่งซื้อ?"), {},
                            language.pick("Cancel", "ยกเลิก"),
                            language.pick("Confirm to cancel order|2", "ยืนยัน|2"));
}

void OrderLookup::lookUp()
{
    const auto val = m_scrambler.YEncode(m_bill);
    if (!val)
        return;
    m_codes.ask(CoreMode::Receipt, *val, {.title = "Order Cancelled|คำสั่งซื้อยกเลิกไปแล้ว"},
                [this](const Form& reply) { orderreceiptcomplete(reply); });
}

void OrderLookup::orderreceiptcomplete(const Form& reply)
{
    // Once the list has gone, there is no place in it to come back to.
    if (m_kit.navigation.nowM != ScreenId::Orders)
        return;

    // Must come before the receipt opens, as the orders screen notes its scroll position in this
    // call.
    leaving.notify();
    m_codes.showReceipt(reply);
    // A press left over from an earlier receipt must not count for this one.
    m_closePressed = false;
    m_closeButton.ClosebtnClick([this](auto&) { ORDERCdown(); }, [this](auto&) { ORDERCup(); });
    m_receipt.showCloseButton();
}

void OrderLookup::ORDERCdown()
{
    m_kit.haptics.Vibrate(Haptic::Selection);
    m_closePressed = m_closeButton.active();
}

void OrderLookup::ORDERCup()
{
    // The exchange spends the press whatever follows, so each release needs its own press, and the
    // button must be active at both.
    if (!std::exchange(m_closePressed, false) || !m_closeButton.active())
        return;
    m_kit.navigation.nowM = ScreenId::Orders;
    m_kit.navigation.SETM();
    m_receipt.RECEIPTOUT();
    m_kit.haptics.Vibrate(Haptic::Impact);
    returned.notify();
}

} // namespace tirvo
