/*
 * Runs the screen with the tabs for rewards and for the member's own coupons. Data from the cache
 * or the server is stored by take and shown by COUPONRUN, if the screen is still the current one.
 * COUPONdown remembers what was pressed and starts the scroller; COUPONup then chooses between a
 * reload, a tap and settling back. A tap changes the tab, or hands a reward to Redeeming and a
 * coupon to CouponQr.
 */
#include "rewards/CouponScreen.h"

#include "core/Member.h"
#include "rewards/CouponQr.h"
#include "rewards/Redeeming.h"

namespace tirvo {
namespace {

constexpr ScreenId Id = ScreenId::Coupons;
constexpr double TabsHeight = 150;
constexpr double PressedAlpha = 0.3;

// The frames of the tabs' underline.
constexpr int LeavesRewards = 2;
constexpr int ReachesMyCoupons = 60;
constexpr int LeavesMyCoupons = 61;
constexpr int ReachesRewards = 120;

} // namespace

CouponScreen::CouponScreen(const ScreenKit& kit, const Clip& view, const Clock& clock,
                           Pictures& pictures, const Redeeming& redeeming, CouponQr& qr)
    : m_kit(kit), m_clock(clock), m_redeeming(redeeming), m_qr(qr), coupon(view), m1(view["m1"]),
      m2(view["m2"]), menuline(view["menuline"]), maskplace(view["maskplace"]),
      boxplace(view["boxplace"]), m_rows(m_kit, pictures, boxplace),
      m_load(kit,
             {.cache = "coupon",
              .reader = "COUPONFILE",
              .mode = CoreMode::Coupons,
              .first = "couponvar",
              .second = "couponlist",
              .caching = LoadCycle::Caching::OnlyOffline},
             [this] { COUPONFILE(); }),
      m_scroller(kit.touch, view),
      m_pull(kit.network, view, [this] { return PullRule::ofList(m_kit.metrics); })
{
    coupon.hide();
    coupon.onPress([this](const PointerEvent& event) { COUPONdown(event.target); });
    // One timeline holds both moves, frames 2 to 60 towards the member's coupons and 61 to 120
    // back. Without the stops the first would run on into the second.
    menuline.stopsOn({ReachesMyCoupons, ReachesRewards});
    kit.navigation.add(Id, *this);
    kit.operations.add("COUPONINI", [this] { COUPONINI(); });
    kit.operations.add("COUPONonline", [this] { COUPONonline(); });
    kit.operations.add("COUPONout", [this] { COUPONout(); });
    kit.server.visitBegun.add([this] { forgetMember(); });
}

void CouponScreen::COUPONINI()
{
    m_kit.navigation.SETM();
    COUPONFILE();
}

void CouponScreen::COUPONFILE()
{
    const auto data = m_load.fromCache();
    if (!data)
        return COUPONonline();
    // The points come only with the server's reply. With 0 here, a reward that costs anything
    // shows as too dear and cannot be redeemed from cached data.
    take(*data, 0);
    COUPONRUN();
}

void CouponScreen::COUPONonline()
{
    m_load.request([this](auto& data, auto& reply) { couponcomplete(data, reply); });
}

void CouponScreen::couponcomplete(const CachePair& data, const Form& reply)
{
    take(data, Record(reply["coupondt"]).number(0));
    COUPONRUN();
}

void CouponScreen::take(const CachePair& data, double points)
{
    couponvar = CouponRecord::listIn(data.first);
    couponlist = RewardRecord::listIn(data.second);
    couponPoint = points;
}

void CouponScreen::COUPONRUN()
{
    // Taken back before the check below, so that it is cleared even when the member has left.
    // Otherwise the next entry would pass for a reload and not slide in.
    const bool pulled = std::exchange(couponreload, false);
    if (!current())
        return;
    m_scroller.letGo();
    // Puts the screen at the bottom edge, where COUPONresize recognises it and slides it in. After
    // a pull it stays where it is and is only settled.
    if (!pulled)
        coupon.setY(m_kit.metrics.H);
    COUPONcreate();
}

void CouponScreen::COUPONcreate()
{
    // Presses on the background go the same way as those on the screen, so a drag can start beside
    // the rows as well.
    m_kit.navigation.BGDOWN(Id, [this](const PointerEvent& event) { COUPONdown(event.target); });
    COUPONLoadMode();
    coupon.show();
    COUPONresize();
}

void CouponScreen::COUPONLoadMode()
{
    boxplace.setY(m_kit.metrics.H);
    if (couponmode == Tab::Rewards)
        m_rows.showRewards(couponlist, couponPoint);
    else
        m_rows.showCoupons(couponvar, couponlist, m_clock.now());
    // height() is read from this mask, so it must be set before the screen is settled. Four rows
    // give 150 + 1300 = 1450.
    maskplace.setHeight(TabsHeight + m_rows.height());
    boxplace.animate({.y = TabsHeight}, strongOut(30));
}

void CouponScreen::COUPONdown(const Clip& pressed)
{
    if (!current())
        return;
    couponobj = pressed;
    const Metrics& m = m_kit.metrics;
    const double slack = m.H / 8 * m.MUL;
    const double lowest = m.top() + slack;
    // The drag may go one slack below the resting top. With a slack of 200, a top of 100 and a
    // height of 1450, it runs from 300 up to 300 - 1250 + GAPTOP.
    m_scroller.grab(
        {lowest - (height() - slack) + m.GAPTOP, lowest}, [this](auto&) { COUPONup(); },
        [this] { m_pull.show(); });

    const bool onButton = m_rows.buttonAt(pressed).has_value();
    if (onButton)
        pressed.setAlpha(PressedAlpha);
    if (onButton || pressed == m1 || pressed == m2)
        m_kit.haptics.Vibrate(Haptic::Selection);
}

void CouponScreen::COUPONup()
{
    const Metrics& m = m_kit.metrics;
    // Done before a tap or a reload can rebuild the rows, since buttonAt knows only the present
    // ones.
    COUPONClearLight();
    if (m_kit.touch.dragged()) {
        if (!m_pull.trigger())
            return COUPONresize();
        // Set before the request, so that COUPONRUN finds it however soon the answer comes.
        couponreload = true;
        COUPONonline();
    } else if (!tap(couponobj)) {
        COUPONresize();
    } else if (coupon.y() > std::max(m.top(), m.TOPH + m.GAPTOP)) {
        // The press has stopped the screen on its way in.
        coupon.animate({.y = m.top()}, strongOut(60));
    }
}

bool CouponScreen::tap(const Clip& pressed)
{
    const auto button = m_rows.buttonAt(pressed);
    const bool toRewards = pressed == m1 && menuline.frame() <= ReachesMyCoupons;
    const bool toMyCoupons = pressed == m2 && couponmode == Tab::Rewards;
    if (!button && !toRewards && !toMyCoupons)
        return false;

    m_kit.haptics.Vibrate(Haptic::Impact);
    if (!button)
        turnTo(toRewards ? Tab::Rewards : Tab::MyCoupons);
    else if (couponmode == Tab::Rewards)
        m_redeeming.confirm(button->id);
    else
        m_qr.COUPONQRSHOW(button->qr, button->id);
    return true;
}

void CouponScreen::turnTo(Tab tab)
{
    menuline.set({.phase = couponmode == Tab::Rewards ? 0 : 1});
    menuline.gotoAndPlay(tab == Tab::Rewards ? LeavesMyCoupons : LeavesRewards);
    // Changed only after the underline has been set from the old tab, and before COUPONLoadMode,
    // which picks its list by it.
    couponmode = tab;
    COUPONLoadMode();
}

void CouponScreen::COUPONClearLight() const
{
    if (m_rows.buttonAt(couponobj))
        couponobj.setAlpha(0);
}

void CouponScreen::COUPONresize()
{
    const Metrics& m = m_kit.metrics;
    // Stands before the check, so the reload sign goes away even if another screen has come up
    // meanwhile.
    m_kit.network.ReloadHide();
    if (!current())
        return;
    if (coupon.y() == m.H)
        return coupon.animate({.y = m.top()}, strongOut(60));

    SettleRule rule = SettleRule::ofScreen(m, height());
    rule.whenPulled = {m.menuTop(), strongOut(60)};
    rule.topWhenFits = m.TOPH + m.GAPTOP;
    m_scroller.settle(rule);
}

void CouponScreen::COUPONout()
{
    // Lets go first, so that a drag still under way does not work against the animation out.
    m_scroller.letGo();
    coupon.animateOut({.y = m_kit.metrics.parked()}, strongOut(60));
}

void CouponScreen::forgetMember()
{
    // Lists, points, rows and the reload mark all go, so nothing of the last visit is shown or
    // acted on in the next.
    take({}, 0);
    m_rows.clear();
    couponreload = false;
}

bool CouponScreen::current() const
{
    return m_kit.navigation.nowM == Id;
}

double CouponScreen::height() const
{
    // The mask is measured in the view's own units; MUL scales it to the stage, so 1450 at 0.5 is
    // 725.
    return maskplace.height() * m_kit.metrics.MUL;
}

} // namespace tirvo
