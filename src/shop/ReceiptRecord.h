#pragma once

#include "core/Language.h"

#include <array>

namespace tirvo {

/// One till receipt, with its texts in one language.
struct ReceiptRecord
{
    struct Item
    {
        /// What its row reads: barcode, name, quantity and total.
        static constexpr std::array Needs{Need::Text, Need::Text, Need::Number, Need::Number};

        QString barcode, name;
        double quantity = 0;
        double total = 0;
    };

    struct Payment
    {
        QString name; ///< with the masked card number, where there is one
        QString amount;
    };

    static ReceiptRecord parse(const QString& text, const Language& language);

    QString bill, taxId, registrationId;
    QStringList heading; ///< word by word
    QString dateAndTime;
    QString footer;
    double cash = 0;
    double change = 0;
    double beforeVat = 0;
    double vat = 0;
    double total = 0;
    double cashier = 0;
    QList<Item> items;
    QList<Payment> payments; ///< all but cash, the coupon last
};

} // namespace tirvo
