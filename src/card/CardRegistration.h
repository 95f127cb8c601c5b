#pragma once

#include "card/DetailsStep.h"
#include "core/Requests.h"

namespace tirvo {

struct Member;

/// Gives a member without a user name their card, in two steps: the phone number, then the details.
class CardRegistration
{
public:
    CardRegistration(const ScreenKit& kit, const Clip& view, Member& member, Dialogs& dialogs);

    QList<CardControl> controls();

    /// On the second step when the phone number is known, else on the first.
    void show();
    void hide() const { reg.hide(); }
    /// Takes the keyboard from whichever of its inputs has it.
    void dropFocus() const;
    /// Fits both steps to what the stage shows of the view between the bars, in design pixels
    /// from its origin.
    void fitBetween(double top, double bottom);
    /// How much lower than drawn in full it stands, in design pixels, where it has been fitted.
    double fittedBy() const;

    /// The member has a user name now.
    Listeners<> registered;

private:
    /// Where a step stands, from the view's origin, and how high it is drawn.
    struct StepFit
    {
        double top = 0;
        double height = 0;
    };
    struct PhoneFit : StepFit
    {
        double room = 0;
        double art = 0;
        double columnTop = 0;
        bool wide = false;
    };

    void CARDREGCHK();
    void CARDREGDO();
    void CARDREGcomplete(const QString& phone, const Form& reply);
    void CARDREG2CHK();
    void CARDREG2DO();
    void CARDREGCOMPLETED(const RegistrationDetails& details, const Form& reply);
    void confirm(const QString& operation, const QString& title, const QString& message,
                 const QString& option);
    void refuse(const Refusal& refusal);
    void adopt(const RegistrationDetails& details);
    void parkDetails() const;
    void clear();

    ScreenKit m_kit;
    Member& m_member;
    Dialogs& m_dialogs;
    Requests m_requests;
    Clip reg, nameinfo;
    Field txt;
    DetailsStep m_details;
    PhoneFit m_phoneFit;
    StepFit m_detailsFit;
};

} // namespace tirvo
