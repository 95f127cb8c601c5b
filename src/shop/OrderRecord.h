#pragma once

#include "core/Record.h"

#include <array>

namespace tirvo {

/// One of the member's orders, or a booking that is still to be picked up.
struct OrderRecord
{
    /// What its row reads: date, time, status, branch, bill, place, items, total, a field that it
    /// skips, and the points or the booking's mark.
    static constexpr std::array Needs{Need::Text,   Need::Text, Need::Number, Need::Number,
                                      Need::Number, Need::Text, Need::Number, Need::Number,
                                      Need::Text,   Need::Text};

    static QList<OrderRecord> parseList(const QString& text);

    bool booking() const { return pointget == "X"; }

    QString dateAndTime;
    int status = 0;    ///< -1 cancelled, 0 preparing, 1 ready, 2 completed
    QString bill;      ///< the key of its receipt: the branch in four digits, the number in eight
    QString reference; ///< a booking's number, in four digits
    QString place;     ///< in both languages
    QString items;
    double total = 0;
    QString pointget;
};

} // namespace tirvo
