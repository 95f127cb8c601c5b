/*
 * Ties one panel to navigation, loading and touch: entering loads and shows it, leaving slides it
 * away, and a new layout settles it again. The member, the card and the registration are held by
 * reference and must outlive the screen.
 */
#pragma once

#include "card/CardControl.h"
#include "card/CardRecord.h"
#include "core/LoadCycle.h"
#include "core/PullToReload.h"
#include "core/Scroller.h"

namespace tirvo {

class CardRegistration;
struct Member;
class MemberCard;

/// The default screen: the member's card, or its registration while they have no user name.
class CardScreen : public Screen
{
public:
    CardScreen(const ScreenKit& kit, const Clip& view, Member& member, MemberCard& memberCard,
               CardRegistration& registration);

    void enter() override { CARDINI(); }
    void leave() override { CARDout(); }
    void layOut() override { CARDresize(); }

private:
    void CARDINI();
    void CARDFILE();
    void cardonline();
    void CARDRUN(const CachePair& data);
    void CARDcreate(const CardRecord& cardinfo);
    void CARDNowMChk();
    void CARDdown(const CardControl& control);
    void CARDup();
    void CARDresize();
    void CARDout();

    void tap(const CardControl& control);
    CardControl dropPress();
    PullRule pullRule() const;
    double rest() const;
    void fitRegistration();

    ScreenKit m_kit;
    Clip card;
    Member& m_member;
    MemberCard& m_memberCard;
    CardRegistration& m_registration;
    LoadCycle m_load;
    Clip m_notice;
    Scroller m_scroller;
    PullToReload m_pull;
    // Empty unless a control is held down; a press on the background leaves it empty too.
    CardControl cardseobj;
    // Set by a pull, so that the next record leaves the panel where it is.
    bool cardreload = false;
};

} // namespace tirvo
