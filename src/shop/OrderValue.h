#pragma once

#include <QString>

namespace tirvo {

class Cart;

// In the order of their boxes, and numbered as the server knows them.
enum class Delivery { None, Pickup, Home, Express };
enum class Payment { None, Cash, Wallet, PromptPay };

/// What the member has chosen in the checkout.
struct OrderChoices
{
    Delivery delivery = Delivery::None;
    QString branch; ///< the id of the pickup branch, or ""
    QString time;   ///< of the pickup, "yyyy-MM-dd HH:mm:ss", or ""
    Payment payment = Payment::None;

    /// Whether they are enough to order with.
    bool complete() const;
};

/// The order as the server takes it: "barcode!packs!price#" for each line, oldest first, then
/// "|delivery|branch|time|payment".
QString OrderValue(const Cart& cart, const OrderChoices& choices);

} // namespace tirvo
