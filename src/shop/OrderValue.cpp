/*
 * Turns the cart and the checkout's choices into the single string of an order, and tells whether
 * those choices are enough to order with.
 */
#include "shop/OrderValue.h"

#include "core/Record.h"
#include "shop/Cart.h"

#include <QLocale>

namespace tirvo {

bool OrderChoices::complete() const
{
    if (delivery == Delivery::None || payment == Payment::None)
        return false;
    // A home delivery passes without branch or time; a pickup needs both.
    return delivery != Delivery::Pickup || (!branch.isEmpty() && !time.isEmpty());
}

QString OrderValue(const Cart& cart, const OrderChoices& choices)
{
    QString lines;
    for (const CartLine& line : cart.CARTList()) {
        // The shortest digits that read back as the same double: 12.5 stays "12.5", without
        // padding zeros.
        const QString price = QString::number(line.p, 'f', QLocale::FloatingPointShortest);
        lines += line.bar + '!' + QString::number(line.q) + '!' + price + '#';
    }
    const QString delivery = choices.delivery == Delivery::Home ? "2" : "1";
    const QString payment = QString::number(int(choices.payment));
    return QStringList{lines, delivery, choices.branch, choices.time, payment}.join(
        separator::Pair);
}

} // namespace tirvo
