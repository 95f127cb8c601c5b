/*
 * Takes a redemption from the question to its result. `confirm` sends nothing itself: it leaves an
 * operation's name and the reward's id as text with the dialog. That operation, registered by the
 * constructor, posts the request, and `ret` in the reply selects the dialog that follows. Only the
 * success branch goes on to run `COUPONonline`.
 */
#include "rewards/Redeeming.h"

#include "core/Dialogs.h"
#include "core/ScreenKit.h"

namespace tirvo {
namespace {

constexpr int Refused = -1;
constexpr int OverQuota = -2;

} // namespace

Redeeming::Redeeming(const ScreenKit& kit, Dialogs& dialogs)
    : m_kit(kit), m_dialogs(dialogs), m_requests(kit.server, dialogs)
{
    // The name must match the one in `DIALOG_FUNC`, as the two are tied together only by that
    // text.
    kit.operations.add("COUPONREDEEMDO", [this](const QString& id) { COUPONREDEEMDO(id); });
}

void Redeeming::confirm(const QString& rewardId) const
{
    const Language& language = m_kit.language;
    // `→` and `¦` divide this text, so the id must not bring separators of its own. An id of 42
    // gives "1→COUPONREDEEMDO→42¦".
    m_dialogs.DIALOG_FUNC = "1→COUPONREDEEMDO→" + withoutSeparators(rewardId) + "¦";
    m_dialogs.DIALOG_OPTION(language.langshow("Confirm redeem?|ยืนยันการแลกของ?"),
                            language.langshow("It will not be able to be return or refund.|"
                                              "กรุณายืนยันว่าจะแลกรายการนี้ เพราะจะไม่สามารถยกเลิกหรือคืนได้"),
                            language.langshow("Cancel|ยกเลิก"),
                            language.langshow("Confirm|ยืนยันการแลก") + "|0");
}

void Redeeming::COUPONREDEEMDO(const QString& id)
{
    // Each redemption is one of its own: a late reply says what became of it.
    m_requests.postCore({}, CoreMode::Redeem, {m_kit.server.uid(), {"val", id}},
                        [this](auto, const Form& reply) { COUPONREDEEMcomplete(reply); });
}

void Redeeming::COUPONREDEEMcomplete(const Form& reply)
{
    const Language& language = m_kit.language;
    const QString ret = reply["ret"];
    m_kit.network.NETUncheck();
    if (toNumber(ret) == Refused) {
        alert("Sorry. The system cannot process your request at this time.|"
              "ขออภัย ระบบไม่สามารถดำเนินการแลกแต้มได้ในขณะนี้",
              language.langshow("Please try again later|กรุณาลองใหม่ภายหลัง"));
    } else if (toNumber(ret) == OverQuota) {
        // The number is appended after the translation, so it stands behind the label in either
        // language.
        alert("Sorry. This coupon is reach your maximum quota.|ขออภัย  คูปองนี้ถึงโควต้าสูงสุดของคุณแล้ว",
              language.langshow("Limit per member: |จำกัดจำนวนคูปองต่อสมาชิก: ") + reply["peruser"]);
    } else {
        alert("Success!|แลกของรางวัลสำเร็จ!",
              language.langshow("Please check at 'My coupons' tab|"
                                "ตรวจสอบของรางวัลของคุณได้ที่เมนู 'คูปองของฉัน'"));
        m_kit.operations.run("COUPONonline");
    }
}

// `titles` still holds both languages and is translated here; `message` must come translated,
// since a caller may have appended a value to it.
void Redeeming::alert(const QString& titles, const QString& message) const
{
    const Language& language = m_kit.language;
    m_dialogs.DIALOG_SHOW(language.langshow(titles), message, language.langshow("OK|ตกลง"));
}

} // namespace tirvo
