#pragma once

#include "card/CardControl.h"
#include "card/RegistrationDetails.h"
#include "core/ScreenKit.h"
#include "display/Text.h"

namespace tirvo {

class Dialogs;
struct MemberProfile;

/// The inputs of the card registration's second step, and the two choosers among them.
class DetailsStep
{
public:
    DetailsStep(const ScreenKit& kit, const Clip& view, Dialogs& dialogs);

    QList<CardControl> choosers();

    void prefill(const MemberProfile& profile);
    /// With whatever the reply to the phone step knows of the member.
    void prefill(const Form& reply);
    /// Tidies the inputs, and gives what they hold.
    RegistrationDetails normalise();
    void clearUserName() const { txt6.setText({}); }
    void clear();

    // Known or not, but never typed.
    QString nid, adr;

private:
    void write(const RegistrationDetails& details) const;
    void askBirthday();
    void askGender();
    void CARDREG2_DATE(const QString& text);
    void CARDREG2_SEX(const QString& code);

    const Language& m_language;
    Dialogs& m_dialogs;
    Clip nameinfo;
    Field txt1, txt2, txt5, txt6, txt7;
    Text txt3, txt4;
    QString bd, g;
};

} // namespace tirvo
