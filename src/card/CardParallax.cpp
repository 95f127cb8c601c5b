/*
 * Moves and turns the card's layers after the phone's tilt. Each change of the tilt must first
 * pass a check of the screen, the card's frame and the angles. If it passes, new targets are
 * worked out and the layers glide towards them; if not, no new target is set, and the layers keep
 * their last one until `CardSetRot0` levels them or a later change passes.
 */
#include "card/CardParallax.h"

#include "card/CardTurn.h"
#include "core/Metrics.h"
#include "core/Navigation.h"
#include "core/Tilt.h"

namespace tirvo {
namespace {

constexpr Motion Trailing = strongOut(30);
constexpr double MostPitch = 120;
constexpr double MostRoll = 50;

} // namespace

CardParallax::CardParallax(const Clip& view, Tilt& tilt, const Metrics& metrics,
                           const Navigation& navigation)
    : m_tilt(tilt), m_metrics(metrics), m_navigation(navigation), card(view), l1(view["card.l1"]),
      l2(view["card.l2"]), l3(view["card.l3"]), qr(view["card.qr"]), light(view["card.light"]),
      light2(view["card.light2"]), sha(view["card.sha"]), bg(view["card.bg"]),
      backsha(view["card.backsha"])
{
    tilt.changed.add([this] {
        if (follows())
            GyloPF();
    });
}

void CardParallax::CardSetRot0() const
{
    // These are the layers that `GyloPF` turns. `light`, `light2` and `backsha` are only shifted
    // there, so they have no rotation to undo.
    for (const Clip& layer : {l1, l2, l3, qr, sha, bg})
        layer.animate({.rotationX = 0, .rotationY = 0, .rotationZ = 0}, Trailing);
}

bool CardParallax::follows() const
{
    // Both angle limits are exclusive and ignore the sign: a roll of -49.9 is followed, one of 50
    // is not.
    const ScreenId screen = m_navigation.nowM;
    return (screen == ScreenId::Card || screen == ScreenId::Staff) &&
           (card.frame() == turn::Front || card.frame() == turn::WalletSide) &&
           std::abs(m_tilt.GYLO_pitch) < MostPitch && std::abs(m_tilt.GYLO_roll) < MostRoll;
}

void CardParallax::GyloPF() const
{
    // Roll counts in shares of its range, pitch in shares of half a turn.
    const double roll = m_tilt.roll() / MostRoll;
    const double counterRoll = m_tilt.counterRoll() / MostRoll;
    const auto pitch = [this](double less) { return m_tilt.pitch(less) / 180; };
    // A pitch of 54 leans the layers by 54 * 50 / 540 = 5.
    const double lean = m_tilt.pitch() * 50 / 540;

    const auto drift = [&](const Clip& layer, double x, double y) {
        layer.animate({.x = x, .y = y, .rotationX = lean, .rotationY = counterRoll * 20}, Trailing);
    };
    // With a roll share of 0.5 the three shift sideways by 7.5, 12.5 and 22.5; these unequal
    // shifts give the layers their depth.
    drift(l1, roll * 15, 757 + pitch(25) * 20);
    drift(l2, roll * 25, 757 + pitch(15) * 40);
    drift(l3, roll * 45, 757 + pitch(25) * 60);
    drift(qr, roll * 20, 664 + pitch(20) * 30);
    bg.animate({.rotationX = lean, .rotationY = counterRoll * 15}, Trailing);

    // A counter-pitch of 18 puts both lights at 550 + 100 = 650.
    const double lightY = 550 + m_tilt.counterPitch() * 1000 / 180;
    light.animate({.x = counterRoll * 800, .y = lightY}, Trailing);
    if (card.y() <= m_metrics.menuTop())
        light2.animate({.x = roll * 800, .y = lightY}, Trailing);

    sha.animate({.x = 50 + roll * 70,
                 .y = 930 + pitch(20) * 100,
                 .rotationX = lean,
                 .rotationY = counterRoll * 25,
                 .rotationZ = roll * -45},
                Trailing);
    backsha.animate({.x = roll * 600, .y = 100 + pitch(0) * 1000}, Trailing);
}

} // namespace tirvo
