/*
 * Loads the member's card record and brings up one panel that holds either the card or the
 * registration, chosen by whether the member has a user name. A record from the cache or a reply
 * passes through CARDRUN, which frees the panel from touch, to CARDcreate, which fills it and
 * slides it to rest(). A press goes from CARDdown to CARDup, which ends it as a tap, a reload or a
 * settling scroll. Loading and touch share the panel's position, cardseobj and the cardreload
 * flag.
 */
#include "card/CardScreen.h"

#include "card/CardRegistration.h"
#include "card/MemberCard.h"
#include "core/Member.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr ScreenId Id = ScreenId::Card;
constexpr double ContentHeight = 1520;
constexpr double DragReach = 1500;
constexpr double ReloadDrop = 200;
constexpr double PressedAlpha = 0.3;
/// Of the expiry notice, from the panel's origin, in design pixels.
constexpr double NoticeFoot = 1512;
/// Kept clear above the bottom bar, and below the top bar by a card that rises to keep its notice
/// in sight.
constexpr double BarClearance = 24;

} // namespace

CardScreen::CardScreen(const ScreenKit& kit, const Clip& view, Member& member,
                       MemberCard& memberCard, CardRegistration& registration)
    : m_kit(kit), card(view), m_member(member), m_memberCard(memberCard),
      m_registration(registration), m_load(kit,
                                           {.cache = "card",
                                            .reader = "CARDFILE",
                                            .mode = CoreMode::Card,
                                            .fields = {kit.server.uid(), kit.server.lang()},
                                            .first = "cardinfo",
                                            .second = "cardvar"},
                                           [this] { CARDFILE(); }),
      m_notice(view["card.expire"]), m_scroller(kit.touch, view),
      m_pull(kit.network, view, [this] { return pullRule(); })
{
    card.hide();
    for (const CardControl& control : memberCard.controls() + registration.controls())
        control.clip.onPress([this, control](auto&) { CARDdown(control); });

    registration.registered.add([this] { cardonline(); });
    // A reload still pending from an earlier visit must not make the next record skip its starting
    // position.
    kit.server.visitBegun.add([this] {
        cardreload = false;
        m_memberCard.hide();
    });
    kit.operations.add("CARDINI", [this] { CARDINI(); });
    kit.operations.add("cardonline", [this] { cardonline(); });
    kit.operations.add("CARDout", [this] { CARDout(); });
    kit.navigation.add(Id, *this);
}

void CardScreen::CARDINI()
{
    m_kit.navigation.SETM();
    CARDFILE();
}

void CardScreen::CARDFILE()
{
    if (const auto data = m_load.fromCache())
        CARDRUN(*data);
    else
        cardonline();
}

void CardScreen::cardonline()
{
    m_load.request([this](const CachePair& data, auto&) { CARDRUN(data); });
}

void CardScreen::CARDRUN(const CachePair& data)
{
    m_scroller.letGo();
    dropPress();
    // After a pull the panel stays where it is and glides from there; any other load starts it
    // again at TOPH + H. Taking the flag here makes it count for one record only.
    if (!std::exchange(cardreload, false))
        card.setY(m_kit.metrics.TOPH + m_kit.metrics.H);
    CARDcreate(CardRecord::parse(data.first));
}

void CardScreen::CARDcreate(const CardRecord& cardinfo)
{
    if (m_member.USERN.isEmpty()) {
        m_memberCard.hide();
        m_registration.show();
        fitRegistration();
    } else {
        m_member.cardNumber = cardinfo.number;
        m_member.MEMBERLEVEL = cardinfo.level;
        m_member.MONEY = cardinfo.balance;
        m_registration.hide();
        m_memberCard.show(cardinfo);
    }

    m_kit.navigation.BGDOWN(Id, [this](auto&) { CARDdown({}); });
    card.show();
    // rest() depends on whether the notice is displayed, so it is read only once the contents have
    // been switched.
    card.animate({.y = rest()}, strongOut(60));
    CARDNowMChk();
}

// A record can arrive after the member has gone to another screen; the panel just shown then has
// to slide out again.
void CardScreen::CARDNowMChk()
{
    if (!m_kit.navigation.showing(Id))
        CARDout();
}

void CardScreen::CARDdown(const CardControl& control)
{
    if (!m_kit.navigation.showing(Id) || !card.visible())
        return CARDout();

    dropPress();
    cardseobj = control;
    const bool dims = control.tapped && control.dims;
    if (dims || control.acts())
        m_kit.haptics.Vibrate(Haptic::Selection);
    if (dims)
        control.clip.setAlpha(PressedAlpha);

    const Metrics& m = m_kit.metrics;
    // With H 2000, MUL 0.5 and TOPGAP - GAPTOP at 40, lowest is 40 + 250 = 290 and the upper end
    // of the drag is 290 - 1600 = -1310.
    const double lowest = Metrics::TOPGAP - m.GAPTOP + m.H / 4 * m.MUL;
    m_scroller.grab(
        {lowest - (DragReach + m.H / 10 * m.MUL), lowest}, [this](auto&) { CARDup(); },
        [this] { m_pull.show(); });
}

void CardScreen::CARDup()
{
    m_kit.network.ReloadHide();
    // Taken before the branches, so that a drag or a reload also undims the control, and neither
    // runs its action.
    const CardControl pressed = dropPress();
    if (!m_kit.touch.dragged())
        return tap(pressed);
    if (!m_pull.trigger())
        return CARDresize();
    cardreload = true;
    cardonline();
}

void CardScreen::tap(const CardControl& control)
{
    // The press has stopped the panel, perhaps half way in.
    if (!control.tapped || card.y() > rest())
        CARDresize();
    if (control.acts()) {
        m_kit.haptics.Vibrate(Haptic::Impact);
        control.tapped();
    }
}

// Hands over the pressed control and empties the field, so a repeated call finds nothing to undim.
// The dimming clip is fully transparent while not pressed.
CardControl CardScreen::dropPress()
{
    if (cardseobj.tapped && cardseobj.dims)
        cardseobj.clip.setAlpha(0);
    return std::exchange(cardseobj, {});
}

PullRule CardScreen::pullRule() const
{
    const Metrics& m = m_kit.metrics;
    return {.origin = m.menuTop(),
            .unit = m.H / 4 * m.MUL,
            .holdAt = Metrics::TOPGAP - m.GAPTOP + ReloadDrop * m.MUL,
            .spinnerOrigin = rest()};
}

void CardScreen::CARDresize()
{
    const Metrics& m = m_kit.metrics;
    // fittedBy() is read below, so the fit comes first. A fit that takes off 200 at MUL 0.5 gives
    // a height of (1520 - 200) * 0.5 = 660.
    fitRegistration();
    // A registration fitted to a low stage is only as high as what it shows.
    const double height = (ContentHeight - m_registration.fittedBy()) * m.MUL;
    const double visible = (m.H - (Metrics::TOPGAP - m.GAPTOP) + (m.H - m.BARY)) * m.MUL;
    const SettleRule::Glide glide{.travel = m.MUL};
    m_scroller.settle({.top = rest(),
                       .bottom = visible - height,
                       .fits = height < visible,
                       .whenPulled = Slide{rest(), backOut(30)},
                       .down = glide,
                       .up = glide});
    CARDNowMChk();
}

/// Where every screen rests; but where the expiry notice would start under the bottom bar there,
/// the card rises as far as the room under the top bar lets it, so that the notice shows with it.
double CardScreen::rest() const
{
    const Metrics& m = m_kit.metrics;
    if (!m_notice.displayed())
        return m.top();
    // With MUL 1, top() 100, barTop() 1600 and menuFoot() 20, clear is 1600 - 1536 = 64. That is
    // lower than the limit of 44 under the top bar, so the card rests at 64 instead of 100.
    const double clear = m.barTop() - (NoticeFoot + BarClearance) * m.MUL;
    return std::min(m.top(), std::max(clear, m.menuFoot() + BarClearance * m.MUL));
}

void CardScreen::fitRegistration()
{
    const Metrics& m = m_kit.metrics;
    // Turns stage positions into design pixels from the panel's origin: with rest() 100, MUL 0.5
    // and menuFoot() 90, the top is -20.
    m_registration.fitBetween((m.menuFoot() - rest()) / m.MUL, (m.barTop() - rest()) / m.MUL);
}

void CardScreen::CARDout()
{
    m_scroller.letGo();
    dropPress();
    m_memberCard.withdraw();
    m_registration.dropFocus();
    card.animateOut({.y = m_kit.metrics.parked()}, strongOut(60));
}

} // namespace tirvo
