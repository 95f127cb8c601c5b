#include "shop/OrderRecord.h"

#include "core/Formats.h"
#include "core/Record.h"

namespace tirvo {
namespace {

/// Each becomes a view, so a runaway reply must not be taken whole.
constexpr int MostOrders = 5000;

} // namespace

QList<OrderRecord> OrderRecord::parseList(const QString& text)
{
    QList<OrderRecord> orders;
    for (const QString& entry :
         text.split(separator::Record, Qt::SkipEmptyParts).mid(0, MostOrders)) {
        const Record record(entry);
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
