#pragma once

#include "display/Clip.h"

namespace tirvo {

class Metrics;
class Navigation;
class Tilt;

/// Lets the member card's layers float at their own depths as the phone is tilted.
class CardParallax
{
public:
    CardParallax(const Clip& view, Tilt& tilt, const Metrics& metrics,
                 const Navigation& navigation);

    /// Lays the layers flat again, where the tilt left them.
    void CardSetRot0() const;

private:
    bool follows() const;
    void GyloPF() const;

    const Tilt& m_tilt;
    const Metrics& m_metrics;
    const Navigation& m_navigation;
    Clip card, l1, l2, l3, qr, light, light2, sha, bg, backsha;
};

} // namespace tirvo
