#pragma once

#include "core/ScreenKit.h"
#include "shop/OrderRecord.h"

namespace tirvo {

class CloseButton;
class CodeLookup;
class Dialogs;
class ReceiptScreen;
class Scrambler;

/// The way from a row of the orders screen to its receipt, and back by the close button.
class OrderLookup
{
public:
    OrderLookup(const ScreenKit& kit, const Scrambler& scrambler, Dialogs& dialogs,
                CloseButton& closeButton, ReceiptScreen& receipt, CodeLookup& codes);

    /// Asks for an order's receipt. A booking first offers its sheet.
    void open(const OrderRecord& order);

    /// The receipt is about to take the list's place.
    Listeners<> leaving;
    /// The orders screen is the current one again.
    Listeners<> returned;

private:
    void showBookingSheet(const QString& reference);
    void orderbookingtap(int mode);
    void lookUp();
    void orderreceiptcomplete(const Form& reply);
    void ORDERCdown();
    void ORDERCup();

    ScreenKit m_kit;
    const Scrambler& m_scrambler;
    Dialogs& m_dialogs;
    CloseButton& m_closeButton;
    ReceiptScreen& m_receipt;
    CodeLookup& m_codes;
    QString m_bill;
    bool m_closePressed = false;
};

} // namespace tirvo
