#include "shop/Satang.h"

#include "core/Formats.h"

#include <algorithm>
#include <cmath>

namespace tirvo {
namespace {

constexpr double SatangPerBaht = 100;
/// Far beyond any real price, and small enough that no cart's sum overflows.
constexpr double MostBaht = 1e12;
constexpr QChar Stroke = u'\u0336';

QString struck(const QString& text)
{
    QString marked;
    for (const QChar character : text)
        marked.append(Stroke).append(character).append(Stroke);
    return marked;
}

} // namespace

Satang toSatang(double baht)
{
    return qRound64(std::clamp(baht, -MostBaht, MostBaht) * SatangPerBaht);
}

QString moneyText(Satang money)
{
    return nfz(double(money) / SatangPerBaht);
}

QString savingText(Satang full, Satang paid)
{
    if (paid > full)
        return {};
    // Rounded here, where a half is still exact: as a binary fraction, 4.175 lies a hair below.
    const double percent = std::round(double(full - paid) * 100 * 100 / double(full)) / 100;
    return struck("฿" + moneyText(full)) + " (-" + nf(percent) + "%)";
}

} // namespace tirvo
