#pragma once

#include <QString>

namespace tirvo {

/// Money in hundredths of a baht, so that sums and comparisons are exact.
using Satang = qint64;

/// To the nearest satang.
Satang toSatang(double baht);
/// Grouped, with two decimals: "1,250.50".
QString moneyText(Satang money);
/// The full price struck through, and the saving: "฿120.00 (-16.67%)". Empty when `paid` is more.
QString savingText(Satang full, Satang paid);

} // namespace tirvo
