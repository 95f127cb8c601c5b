#pragma once

#include "core/Requests.h"
#include "core/ScreenKit.h"

namespace tirvo {

class Dialogs;
class ReceiptScreen;
class ServiceReviewPopup;

/// Asks the server what a scanned code or an order's key stands for.
class CodeLookup
{
public:
    /// The alert for a code that the server has nothing for, each text in English and Thai.
    struct Refusal
    {
        QString title, message;
    };

    CodeLookup(const ScreenKit& kit, Dialogs& dialogs, ReceiptScreen& receipt,
               ServiceReviewPopup& review);

    /// `found` runs only for a reply that carries a record.
    void ask(CoreMode mode, const QString& val, const Refusal& refusal, Http::Replied found);
    /// Only lets the server know of the code.
    void tell(CoreMode mode, const QString& val);
    /// Opens the reply's receipt, and over it the review that the reply may ask for.
    void showReceipt(const Form& reply);

private:
    void post(CoreMode mode, const QString& val, Http::Replied replied);
    void refuse(const Refusal& refusal);

    ScreenKit m_kit;
    Dialogs& m_dialogs;
    ReceiptScreen& m_receipt;
    ServiceReviewPopup& m_review;
    Requests m_requests;
};

} // namespace tirvo
