/*
 * Redraws the pay code on a timer for as long as the wallet side needs it, and hands each new code
 * to the landscape view as well. Permission from allow has to be given before start, which
 * otherwise does nothing.
 */
#include "card/PayQr.h"

#include "card/LandscapeQrView.h"
#include "core/Member.h"
#include "core/QrCode.h"
#include "core/Scrambler.h"
#include "device/System.h"

namespace tirvo {
namespace {

constexpr int RenewalMilliseconds = 500;
constexpr double QrSide = 840;

} // namespace

PayQr::PayQr(const Clip& view, Ticker& ticker, const Clock& clock, const Scrambler& scrambler,
             const Member& member, LandscapeQrView& landscape)
    : m_clock(clock), m_scrambler(scrambler), m_member(member), m_landscape(landscape),
      qr(view["card.bg.black.qr"]), qrplace(qr["qrplace"]), PAYQRLOOP(ticker)
{}

void PayQr::allow(bool allowed)
{
    // Read when start is called; a loop that is already running is not stopped here.
    CARDPAYALLOW = allowed;
    qr.setVisible(allowed);
}

void PayQr::start()
{
    // Without a phone number the code would name no wallet.
    if (CARDPAYALLOW && !m_member.Phone.isEmpty())
        PAYQRLOOP.every(RenewalMilliseconds, [this] { CARDREGEN(); });
}

void PayQr::stop()
{
    PAYQRLOOP.stop();
    qrplace.clear();
}

void PayQr::CARDREGEN()
{
    // On 5 March at 14:07:09 the text begins with 0503140709, followed by the phone number.
    const auto PAYGEN =
        m_scrambler.YEncodeHDR(m_clock.now().toString("ddMMHHmmss") + m_member.Phone);
    // Without a result the loop ends and the place is cleared, until start is called again.
    if (!PAYGEN)
        return stop();
    const QString code = "PAYS" + *PAYGEN;
    CREATEQR(qrplace, code, QrSide, QrSide);
    m_landscape.renew(LandscapeQrView::Source::Card, code);
}

} // namespace tirvo
