#pragma once

#include <QDateTime>

namespace tirvo {

/// The half hours from 08:00 to 20:00 of that day that lie at least 30 minutes ahead.
QList<QTime> pickupSlots(QDate day, const QDateTime& now);

/// A pickup time as it is shown, in English and Thai: "10:30 Today|10:30 น. วันนี้".
QString pickupTimeText(QDate day, QTime slot, QDate today);

} // namespace tirvo
