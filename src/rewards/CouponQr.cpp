/*
 * Shows a redeemed coupon as a QR code that is encoded anew for each minute. COUPONQRSHOW tries
 * the encoding once without the time, and either explains the failure in a dialog or hands the
 * renewing code its callbacks.
 */
#include "rewards/CouponQr.h"

#include "core/Dialogs.h"
#include "core/Language.h"
#include "core/Member.h"
#include "core/PopupHost.h"
#include "core/Scrambler.h"

namespace tirvo {
namespace {

constexpr int CodeDigits = 4;
constexpr int PhoneDigits = 3;

QString minuteOf(const QDateTime& time)
{
    return time.toString("HHmm");
}

} // namespace

void CouponQr::COUPONQRSHOW(const QString& code, const QString& rewardId)
{
    const QString coupon = code.right(CodeDigits);
    const QString owner = m_member.Phone.right(PhoneDigits) + rewardId;
    if (coupon.size() < CodeDigits || !m_scrambler.YEncode(coupon + owner)) {
        return m_dialogs.DIALOG_SHOW(
            m_language.langshow("This coupon cannot be shown|ไม่สามารถแสดงคูปองนี้ได้"),
            m_language.langshow("Please ask our staff for help.|กรุณาติดต่อพนักงาน"),
            m_language.langshow("OK|ตกลง"));
    }

    // Code "AB1234", a phone ending in 678 and reward 12 at 09:05 encode "1234", "0905" and
    // "67812" in a row. value() relies on the trial above, to which only the minute's four digits
    // are added.
    const auto RedeemQr = [this, coupon, owner](const QDateTime& now) -> QString {
        return "REDM" + m_scrambler.YEncode(coupon + minuteOf(now) + owner).value();
    };
    m_qr.show({.period = minuteOf, .code = RedeemQr, .validity = [](const QDateTime& now) {
                   return now.toString("dd/MM/yyyy HH:mm");
               }});
    m_popups.PopAfterFn = "COUPONonline";
}

} // namespace tirvo
