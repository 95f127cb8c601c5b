#include "shop/OrderRecord.h"

#include "core/Formats.h"

namespace tirvo {
namespace {

/// Each becomes a view, so a runaway reply must not be taken whole.
constexpr int MostOrders = 5000;

} // namespace

QList<OrderRecord> OrderRecord::parseList(const QString& text)
{
    QList<OrderRecord> orders;
    for (const Record& record : recordsIn(text, {.needs = Needs, .most = MostOrders})) {
        orders.append({.dateAndTime = record[0] + ' ' + record[1],
                       .status = record.wholeNumber(2),
                       .bill = ZEROPAD(record[3], 4) + ZEROPAD(record[4], 8),
                       .reference = ZEROPAD(record[4], 4),
                       .place = record[5],
                       .items = record[6],
                       .total = record.number(7),
                       .pointget = record[9]});
    }
    return orders;
}

} // namespace tirvo
