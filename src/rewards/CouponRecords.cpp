/*
 * Reads the lists of rewards and coupons and derives what a row shows: the button's state, the
 * quota gauge and the expiry. States are not stored but worked out at each call from the points or
 * the time that the caller passes.
 */
#include "rewards/CouponRecords.h"

#include "core/Formats.h"
#include "core/Record.h"

#include <algorithm>
#include <cmath>

namespace tirvo {
namespace {

constexpr int MostRecords = 2000;
constexpr int GaugeHiddenFrom = 90;

/// A list whose first record is "-1" is empty, whatever follows.
QList<Record> listedIn(const QString& list, const ListForm& form)
{
    return list.section(form.betweenRecords, 0, 0) == "-1" ? QList<Record>()
                                                           : recordsIn(list, form);
}

} // namespace

QList<RewardRecord> RewardRecord::listIn(const QString& couponlist)
{
    QList<RewardRecord> rewards;
    // Filled by position, so Needs, this line and the order of the struct's members must change
    // together.
    for (const Record& r : listedIn(couponlist, {.needs = Needs, .most = MostRecords}))
        rewards.append({r[0], r.number(1), r.number(2), r[3], r.number(4), r.number(5)});
    return rewards;
}

CouponState RewardRecord::state(double pointsHeld) const
{
    // Comes before the price, so a reward that is used up is never offered, however many points
    // are held. A quota of 0 counts as sold out too.
    if (quota <= taken)
        return CouponState::SoldOut;
    return pointsHeld >= points ? CouponState::Redeemable : CouponState::TooDear;
}

std::optional<QuotaGauge> RewardRecord::gauge() const
{
    // Past this check the quota is above zero, so the division below is defined and gives less
    // than 100.
    if (taken <= 0 || quota <= taken)
        return std::nullopt;
    // Multiplied first: 55 / 100 * 100 is a little more than 55, which would leave 44.
    const double percent = taken * 100 / quota;
    if (percent >= GaugeHiddenFrom)
        return std::nullopt;
    // Both are rounded down and need not add up to 100: 1 taken of 3 gives 33 and 66.
    return QuotaGauge{int(std::floor(percent)), int(std::floor(100 - percent))};
}

QList<CouponRecord> CouponRecord::listIn(const QString& couponvar)
{
    QList<CouponRecord> coupons;
    for (const Record& c : listedIn(couponvar, {.needs = Needs,
                                               .most = MostRecords,
                                               .betweenRecords = separator::Field,
                                               .betweenFields = separator::Pair}))
        coupons.append({c[0], c[1], c[2], c.number(3) == 1, c.number(3) == -1});
    return coupons;
}

CouponState CouponRecord::state(const QDateTime& now) const
{
    // Asked first, so a used coupon stays Used after its expiry has passed.
    if (used)
        return CouponState::Used;
    return voided || !CheckExpire(expiry, DTF(now)) ? CouponState::Expired : CouponState::Usable;
}

QString CouponRecord::expiryText() const
{
    const Record halves(expiry, u' ');
    QStringList date = halves[0].split(u'-');
    std::reverse(date.begin(), date.end());
    // Trimmed because an expiry without a time would end in a space.
    return (date.join(u'/') + u' ' + halves[1]).trimmed();
}

} // namespace tirvo
