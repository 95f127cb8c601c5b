/*
 * Sends a code or an order's key to the server and sorts the replies: a QR of -1 ends in an alert,
 * while a record goes to the caller's handler. That handler can pass the record to showReceipt,
 * which fills the receipt screen and then offers the review. Codes that are only reported go
 * through m_requests instead, with no handler.
 */
#include "shop/CodeLookup.h"

#include "core/Dialogs.h"
#include "shop/ReceiptScreen.h"
#include "shop/ServiceReviewPopup.h"

namespace tirvo {
namespace {

constexpr double NothingFound = -1;

} // namespace

CodeLookup::CodeLookup(const ScreenKit& kit, Dialogs& dialogs, ReceiptScreen& receipt,
                       ServiceReviewPopup& review)
    : m_kit(kit), m_dialogs(dialogs), m_receipt(receipt), m_review(review),
      m_requests(kit.server, dialogs)
{}

void CodeLookup::ask(CoreMode mode, const QString& val, const Refusal& refusal, Http::Replied found)
{
    post(mode, val, [this, refusal, found = std::move(found)](const Form& reply) {
        // The refusal is tested first, because a QR of -1 is also a present field and would
        // otherwise reach found as a record.
        if (toNumber(reply["QR"]) == NothingFound)
            refuse(refusal);
        else if (reply.has("QR"))
            found(reply);
    });
}

void CodeLookup::tell(CoreMode mode, const QString& val)
{
    // It changes what the server keeps, though nobody waits for it and its reply is not read.
    Server& server = m_kit.server;
    m_requests.postCore({.shown = Requests::Shown::Nothing, .verdict = {}}, mode,
                        {server.uid(), {"val", val}, server.lang()}, {});
}

void CodeLookup::showReceipt(const Form& reply)
{
    m_receipt.RECEIPTval = reply["QR"];
    m_receipt.RECEIPTINI();
    m_review.offer(reply);
}

void CodeLookup::post(CoreMode mode, const QString& val, Http::Replied replied)
{
    Server& server = m_kit.server;
    server.postCore(mode, {server.uid(), {"val", val}, server.lang()}, std::move(replied));
}

void CodeLookup::refuse(const Refusal& refusal)
{
    const Language& language = m_kit.language;
    // After a refusal the receipt screen must not keep the value of an earlier record.
    m_receipt.RECEIPTval.clear();
    m_kit.haptics.Vibrate(Haptic::Vibration);
    m_dialogs.DIALOG_SHOW(language.langshow(refusal.title), language.langshow(refusal.message),
                          language.langshow("Close|ปิด"));
}

} // namespace tirvo
