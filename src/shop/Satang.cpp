#include "shop/Satang.h"

#include "core/Formats.h"

#include <algorithm>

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
    const double percent = double(full - paid) * 100 / double(full);
    return struck("฿" + moneyText(full)) + " (-" + nf(percent) + "%)";
}

} // namespace tirvo
