#include "standin/samples/Catalogue.h"
#include "standin/shop/Modes.h"

#include <algorithm>

namespace tirvo::standin {
namespace {

constexpr int StampsPerCard = 6;
constexpr int CouponDays = 30;
constexpr char OverMemberQuota[] = "-2";

qsizetype couponsHeld(const Member& member, const Reward& reward)
{
    return std::ranges::count(member.coupons, reward.id, &Coupon::reward);
}

qsizetype couponsTaken(const State& state, const Reward& reward)
{
    qsizetype taken = reward.takenElsewhere;
    for (const Member& member : state.members)
        taken += couponsHeld(member, reward);
    return std::min<qsizetype>(taken, reward.quota);
}

void giveCoupon(const Call& call, Member& member, int reward)
{
    member.coupons.prepend({reward, "TV" + padded(++call.state.lastCoupon, 4),
                            QDateTime(call.now.date().addDays(CouponDays), QTime(23, 59, 59))});
}

} // namespace

Form listCoupons(const Call& call, Member& member)
{
    QStringList offers;
    for (const Reward& reward : rewards()) {
        offers +=
            record(FieldMark, {number(reward.id), number(reward.points),
                               QString::number(double(reward.money) / 100), reward.name.joined(Bar),
                               number(reward.quota), number(couponsTaken(call.state, reward))});
    }
    QStringList coupons;
    for (const Coupon& coupon : member.coupons) {
        coupons += record(Bar, {number(coupon.reward), coupon.code, dateTimeText(coupon.expiry),
                                number(int(coupon.state))});
    }
    return {{"coupondt", number(member.points)},
            {"couponvar", coupons.isEmpty() ? "-1" : coupons.join(FieldMark)},
            {"couponlist", offers.join(RecordMark)}};
}

Form redeem(const Call& call, Member& member)
{
    const auto reward = findReward(call.value().toInt());
    if (!reward || couponsTaken(call.state, *reward) >= reward->quota)
        return refusal();
    if (couponsHeld(member, *reward) >= reward->perMember)
        return {{"ret", OverMemberQuota}, {"peruser", number(reward->perMember)}};
    if (member.points < reward->points || member.wallet < reward->money)
        return refusal();

    // The points that expire first are spent first.
    member.points -= reward->points;
    member.expiringPoints = std::max(0, member.expiringPoints - reward->points);
    member.wallet -= reward->money;
    giveCoupon(call, member, reward->id);
    return done();
}

QString stampCard(const Member& member)
{
    QStringList fields{"award", "stamp", "card", number(member.stamps.size()),
                       flag(member.stampsDue > 0)};
    for (int slot = 0; slot < StampsPerCard; ++slot)
        fields += member.stamps.value(slot);
    return fields.join(FieldMark);
}

Form collectStamp(const Call& call, Member& member)
{
    if (member.stampsDue < 1)
        return {{"ret", Refused}, {"award", "0"}};
    --member.stampsDue;

    const bool award = member.stamps.size() >= StampsPerCard;
    if (award) {
        member.stamps.clear();
        member.badges.append({FullCardBadge, call.now});
        giveCoupon(call, member, AwardReward);
    } else {
        member.stamps += call.now.toString("dd/MM");
    }
    return {{"ret", "1"}, {"award", flag(award)}};
}

Form listBadges(const Call&, Member& member)
{
    // The app counts a badge's records only while they follow each other.
    QList<EarnedBadge> earned = member.badges;
    std::ranges::stable_sort(earned, {}, &EarnedBadge::number);

    QStringList records;
    for (const auto& [which, when] : earned) {
        const Badge badge = findBadge(which).value_or(Badge());
        records += record(FieldMark, {number(which), badge.name.joined(Bar), dateText(when),
                                      when.toString("HH:mm"), badge.description.joined(Bar), "1"});
    }
    return {{"badgevar", records.join(RecordMark)}, {"badgelist", number(records.size())}};
}

} // namespace tirvo::standin
