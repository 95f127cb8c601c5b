/*
 * Works out what a pack costs at a branch for a member level, and writes that price, the saving
 * and the reason as text. Price::of() tries the promotion, then the member price, then falls back
 * to the base price; the texts follow from the kind it settled on.
 */
#include "shop/Price.h"

#include "core/Language.h"
#include "shop/Satang.h"

#include <QRegularExpression>

#include <algorithm>

namespace tirvo {
namespace {

/// Ids are taken whole, so that branch 1 doesn't get the price that is meant for branch 12.
bool holdsAt(const QString& dpriceonly, const QString& branchId)
{
    static const QRegularExpression between("[^0-9]+");
    const auto branch = toNumber(branchId);
    const auto isBranch = [&](const QString& id) { return branch && toNumber(id) == branch; };
    // An empty list means every branch. "3,12" holds at branch 12 but not at branch 1.
    return dpriceonly.isEmpty() || std::ranges::any_of(dpriceonly.split(between), isBranch);
}

/// "yyyy-mm-dd hh:mm:ss" as "dd/mm/yyyy  hh:mm:ss".
QString dayFirst(const QString& time)
{
    const Record halves(time, u' ');
    QStringList date = halves[0].split(u'-');
    std::ranges::reverse(date);
    return (date.join(u'/') + "  " + halves[1]).trimmed();
}

} // namespace

Price Price::of(const PackRecord& pack, const QString& branchId, int memberLevel)
{
    const double base = std::max(0.0, numberIn(pack.bprice));

    const double promotion = numberIn(pack.dprice);
    // A promotion wins even over a lower member price: with a promotion of 90 and a member price
    // of 80, the pack costs 90.
    if (promotion > 0 && holdsAt(pack.dpriceonly, branchId))
        return {Kind::Promotion, promotion, base, pack.dpricetodate};

    // The level is the position in the list, counted from 0: in "0|95|90", level 2 pays 90. A
    // price of 0 or one not below the base is passed over.
    const double member = Record(pack.mprice, separator::Pair).number(memberLevel);
    if (member > 0 && member < base)
        return {Kind::Member, member, base};

    return {Kind::Base, base, base};
}

QString Price::price() const
{
    return moneyText(toSatang(priceis));
}

QString Price::pricefrom() const
{
    return kind == Kind::Base ? QString() : savingText(toSatang(base), toSatang(priceis));
}

QString Price::pricetodate(const Language& language) const
{
    if (kind == Kind::Promotion)
        return language.langshow("Today til  |วันนี้ถึง ") + dayFirst(until);
    if (kind == Kind::Member)
        return language.langshow("Member discount|ราคาพิเศษเฉพาะสมาชิก");
    return {};
}

} // namespace tirvo
