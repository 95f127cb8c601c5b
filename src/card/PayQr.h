#pragma once

#include "display/Clip.h"
#include "display/Ticker.h"

namespace tirvo {

class Clock;
class LandscapeQrView;
struct Member;
class Scrambler;

/// The wallet's pay QR: the time and the member's phone number, scrambled anew twice a second.
class PayQr
{
public:
    PayQr(const Clip& view, Ticker& ticker, const Clock& clock, const Scrambler& scrambler,
          const Member& member, LandscapeQrView& landscape);

    /// An empty wallet has no code.
    void allow(bool allowed);
    /// The first code comes half a second later.
    void start();
    /// Also takes the last code away: it must never be seen once it is no longer renewed.
    void stop();

private:
    void CARDREGEN();

    const Clock& m_clock;
    const Scrambler& m_scrambler;
    const Member& m_member;
    LandscapeQrView& m_landscape;
    Clip qr, qrplace;
    Timer PAYQRLOOP;
    bool CARDPAYALLOW = false;
};

} // namespace tirvo
