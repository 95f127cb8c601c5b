#include "shop/PickupSlots.h"

#include "core/Formats.h"

namespace tirvo {
namespace {

constexpr int OpeningHour = 8;
constexpr int ClosingHour = 20;
constexpr int SlotSeconds = 30 * 60;
/// What a branch needs to get an order ready.
constexpr int LeadSeconds = 30 * 60;

} // namespace

QList<QTime> pickupSlots(QDate day, const QDateTime& now)
{
    // To the second, so that 07:30:00 offers 08:00 for as long as a clock shows it.
    const QTime time = now.time().addMSecs(-now.time().msec());
    QList<QTime> offered;
    for (QTime slot(OpeningHour, 0); slot <= QTime(ClosingHour, 0);
         slot = slot.addSecs(SlotSeconds)) {
        if (day > now.date() || (day == now.date() && time.secsTo(slot) >= LeadSeconds))
            offered += slot;
    }
    return offered;
}

QString pickupTimeText(QDate day, QTime slot, QDate today)
{
    const QString hm = slot.toString("HH:mm");
    if (day == today)
        return hm + " Today|" + hm + " น. วันนี้";
    const auto date = [day](const QString& month) {
        return ZeroPad(day.day()) + ' ' + month + ' ' + QString::number(day.year());
    };
    return hm + ' ' + date(MONTH(day.month())) + '|' + hm + " น. " + date(MONTHTH(day.month()));
}

} // namespace tirvo
