/*
 * Holds a follow-up back until the phone's biometric check has passed, then runs it. The request
 * is kept in two members from before the check starts until its callback reads them, so the
 * callback acts on the latest request. Logging out and removing a card then still need a
 * confirming dialog, whose buttons carry their operations as a text record.
 */
#include "core/FaceId.h"

#include "core/Dialogs.h"
#include "core/Language.h"
#include "core/Operations.h"

namespace tirvo {

void FaceId::FACEID(FollowUp after, const QString& parameter)
{
    FACEIDAfter = after;
    FACEIDPARA = parameter;
    if (!m_biometrics.available())
        return FACEIDFunc();

    const QString reason =
        m_language.langshow("Confirm Authentication to continue|กรุณายืนยันตัวตนก่อนดำเนินการขั้นตอนนี้");
    // A check that fails runs nothing; the stored follow-up just waits to be overwritten by the
    // next call.
    m_biometrics.authenticate(reason, [this](bool passed) {
        if (passed)
            FACEIDFunc();
    });
}

void FaceId::FACEIDFunc()
{
    switch (FACEIDAfter) {
    case FollowUp::ShowWallet:
        m_operations.run("carddo");
        break;
    case FollowUp::LogOut:
        confirm("0→LOGOUT→¦", "Log out from your account|ออกจากระบบ",
                "Are you sure to log out from your account?|"
                "คุณแน่ใจที่จะออกจากระบบ? บางข้อมูลอาจสูญหายหากออกจากระบบก่อนประมวลผลสำเร็จ",
                "Confirm to Log out|ยืนยันออกจากระบบ");
        break;
    // For the card "7" the record is "1→CARDDEL→7¦", with nothing behind the last separator.
    case FollowUp::RemoveCard:
        // A separator in the card's name would give the close button an operation of its choosing.
        confirm("1→CARDDEL→" + withoutSeparators(FACEIDPARA) + "¦",
                "Remove linked card|ลบบัตรที่ลงทะเบียนไว้",
                "Are you sure to remove this card?|คุณแน่ใจที่จะลบบัตรนี้หรือไม่?",
                "Confirm to remove|ยืนยันลบบัตรใบนี้");
        break;
    case FollowUp::ThirdCardButton:
    case FollowUp::FourthCardButton:
        m_dialogs.DIALOG_SOON();
        break;
    case FollowUp::None:
        break;
    }
}

void FaceId::confirm(const QString& callbacks, const QString& title, const QString& message,
                     const QString& action)
{
    m_dialogs.DIALOG_FUNC = callbacks;
    m_dialogs.DIALOG_ACTION(m_language.langshow(title), m_language.langshow(message),
                            m_language.langshow("Cancel|ปิด"), m_language.langshow(action) + "|2");
}

} // namespace tirvo
