#pragma once

#include "display/Clip.h"
#include "rewards/CouponRecords.h"

namespace tirvo {

class Pictures;
struct ScreenKit;

/// The grid of the coupons screen: two columns of rewards or of coupons.
class CouponRows
{
public:
    /// The press area of a row that can be redeemed or shown.
    struct Button
    {
        Clip btn;
        QString id;
        QString qr; ///< the coupon's code; a reward has none
    };

    CouponRows(const ScreenKit& kit, Pictures& pictures, const Clip& boxplace)
        : m_kit(kit), m_pictures(pictures), boxplace(boxplace)
    {}

    void showRewards(const QList<RewardRecord>& rewards, double pointsHeld);
    /// The coupons take their names from the rewards.
    void showCoupons(const QList<CouponRecord>& coupons, const QList<RewardRecord>& rewards,
                     const QDateTime& now);
    void clear();

    std::optional<Button> buttonAt(const Clip& shape) const;
    double height() const;

private:
    void start(bool empty);
    Clip place(const QString& viewName) const;
    Clip addRow(const QString& id, const QString& qr, CouponState state);
    void showPrice(const Clip& row, double points, double money) const;
    void showGauge(const Clip& warn, QuotaGauge gauge) const;

    const ScreenKit& m_kit;
    Pictures& m_pictures;
    Clip boxplace;
    QList<Button> m_buttons;
};

} // namespace tirvo
