/*
 * Reads packs, products and branches from the server's delimited text, and writes a product back
 * into the same form. The pop-ups hand products to each other as such text, so ProductRecord's
 * parse() and text() must agree on the order of the fields.
 */
#include "shop/ProductRecords.h"

#include <algorithm>
#include <cmath>

namespace tirvo {
namespace {

/// Each record becomes a row.
constexpr qsizetype MostRecords = 2000;
// Fits an int, so the count can be converted after clamping.
constexpr double MostPacks = 1e9;
/// 0.3 kg are three packs of 0.1 kg, although the division gives a hair less.
constexpr double DivisionSlack = 1e-9;

} // namespace

PackRecord PackRecord::parse(const QString& text)
{
    return of(Record(text));
}

PackRecord PackRecord::of(const Record& r)
{
    return {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10]};
}

QList<PackRecord> PackRecord::parseList(const QString& text)
{
    QList<PackRecord> packs;
    for (const Record& record : recordsIn(text, {.needs = Needs, .most = MostRecords}))
        packs += of(record);
    // By value and not as text, so 2 comes before 10; equal units keep their order.
    std::ranges::stable_sort(packs, {}, [](const PackRecord& one) { return numberIn(one.unit); });
    return packs;
}

QString packText(const QString& pack, const QString& unit)
{
    return pack + " (" + unit + ')';
}

ProductRecord ProductRecord::parse(const QString& text)
{
    const Record r(text);
    // An amount of 0 is read as 1, so a pack that was sold out at one branch starts at 1 when
    // another is chosen. A negative one becomes 0.
    const int amount = r.number(11) == 0 ? 1 : std::max(0, r.wholeNumber(11));
    return {PackRecord::parse(text), amount, r[12], r[13]};
}

QString ProductRecord::text() const
{
    return QStringList{bar,          img,     name,   bprice, dprice, dpriceonly,
                       dpricetodate, promo,   mprice, unit,   pack,   QString::number(amount),
                       branchName,   branchId}
        .join(separator::Field);
}

QList<BranchRecord> BranchRecord::parseList(const QString& text)
{
    QList<BranchRecord> branches;
    for (const Record& r : recordsIn(text, {.needs = Needs, .most = MostRecords})) {
        branches +=
            {.bid = r[0], .lat = r[1], .lon = r[2], .n = r[3], .bcode = r[5], .stock = r[6]};
    }
    return branches;
}

bool BranchRecord::is(const QString& id) const
{
    // Compared as numbers; an id that isn't one matches no branch.
    return toNumber(id) && toNumber(id) == toNumber(bid);
}

int BranchRecord::packsOf(const QString& unit) const
{
    // Keeps a missing or zero unit from becoming a divisor.
    if (numberIn(unit) <= 0)
        return 0;
    // Only whole packs count: a stock of 7 in units of 3 gives 2.
    const double packs = std::floor(numberIn(stock) / numberIn(unit) + DivisionSlack);
    return int(std::clamp(packs, -MostPacks, MostPacks));
}

} // namespace tirvo
