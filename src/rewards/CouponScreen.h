#pragma once

#include "core/LoadCycle.h"
#include "core/PullToReload.h"
#include "core/Scroller.h"
#include "rewards/CouponRows.h"

namespace tirvo {

class CouponQr;
struct Member;
class Redeeming;

/// Two tabs: the rewards that points can buy, and the coupons that the member holds.
class CouponScreen : public Screen
{
public:
    CouponScreen(const ScreenKit& kit, const Clip& view, const Clock& clock, Pictures& pictures,
                 const Redeeming& redeeming, CouponQr& qr);

    void enter() override { COUPONINI(); }
    void leave() override { COUPONout(); }
    void layOut() override { COUPONresize(); }

private:
    enum class Tab { Rewards = 1, MyCoupons = 2 };

    void COUPONINI();
    void COUPONFILE();
    void COUPONonline();
    void couponcomplete(const CachePair& data, const Form& reply);
    void take(const CachePair& data, double points);
    void COUPONRUN();
    void COUPONcreate();
    void COUPONLoadMode();

    void COUPONdown(const Clip& pressed);
    void COUPONup();
    /// Tells whether the tap did anything.
    bool tap(const Clip& pressed);
    void turnTo(Tab tab);
    void COUPONClearLight() const;

    void COUPONresize();
    void COUPONout();
    void forgetMember();
    bool current() const;
    /// In stage pixels, with the rows where they come to rest.
    double height() const;

    ScreenKit m_kit;
    const Clock& m_clock;
    const Redeeming& m_redeeming;
    CouponQr& m_qr;
    Clip coupon, m1, m2, menuline, maskplace, boxplace;
    CouponRows m_rows;
    LoadCycle m_load;
    Scroller m_scroller;
    PullToReload m_pull;

    QList<RewardRecord> couponlist;
    QList<CouponRecord> couponvar;
    double couponPoint = 0;
    Tab couponmode = Tab::Rewards;
    bool couponreload = false;
    Clip couponobj; ///< what was pressed last
};

} // namespace tirvo
