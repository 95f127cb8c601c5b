#pragma once

#include "core/RenewingQr.h"

namespace tirvo {

class Dialogs;
struct Language;
struct Member;
class Scrambler;

/// Shows a coupon to the till, as a QR code that is good for the minute it was drawn in.
class CouponQr
{
public:
    CouponQr(Ticker& ticker, const Clock& clock, PopupHost& popups, Dialogs& dialogs,
             const Scrambler& scrambler, const Member& member, const Language& language)
        : m_qr(ticker, clock, popups), m_popups(popups), m_dialogs(dialogs), m_scrambler(scrambler),
          m_member(member), m_language(language)
    {}

    /// Says so instead when the code is one that a QR cannot carry.
    void COUPONQRSHOW(const QString& code, const QString& rewardId);

private:
    RenewingQr m_qr;
    PopupHost& m_popups;
    Dialogs& m_dialogs;
    const Scrambler& m_scrambler;
    const Member& m_member;
    const Language& m_language;
};

} // namespace tirvo
