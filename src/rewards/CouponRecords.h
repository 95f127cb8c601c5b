#pragma once

#include "core/Record.h"

#include <QDateTime>

#include <array>
#include <optional>

namespace tirvo {

/// What a row's button shows. The numbers are the frames of `btnbg`.
enum class CouponState {
    TooDear = 1,
    Redeemable = 2,
    Usable = 3,
    Used = 4,
    Expired = 5,
    SoldOut = 6,
};

/// How much of a reward's quota has gone, in whole percent. Both figures are cut down.
struct QuotaGauge
{
    int taken = 0;
    int left = 0;
};

/// Something that points can buy.
struct RewardRecord
{
    /// What its row reads: id, points, amount, name, quota and coupons taken.
    static constexpr std::array Needs{Need::Text, Need::Number, Need::Number,
                                      Need::Text, Need::Number, Need::Number};

    static QList<RewardRecord> listIn(const QString& couponlist);

    CouponState state(double pointsHeld) const;
    /// Nothing while none is taken, and again when nearly all are.
    std::optional<QuotaGauge> gauge() const;

    QString id;
    double points = 0;
    double money = 0;
    QString name; ///< English and Thai
    double quota = 0;
    double taken = 0;
};

/// A reward that the member has redeemed.
struct CouponRecord
{
    /// What its row reads: the reward's id, the code, the expiry and the state.
    static constexpr std::array Needs{Need::Text, Need::Text, Need::Text, Need::Text};

    static QList<CouponRecord> listIn(const QString& couponvar);

    CouponState state(const QDateTime& now) const;
    /// "day/month/year time", each as it was sent.
    QString expiryText() const;

    QString id; ///< of the reward
    QString code;
    QString expiry;
    bool used = false;
    bool voided = false;
};

} // namespace tirvo
