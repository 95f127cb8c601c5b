#pragma once

#include "core/LoadCycle.h"
#include "rewards/Badges.h"
#include "rewards/GridPanel.h"
#include "rewards/PictureQueue.h"

namespace tirvo {

struct Member;
class PopupHost;

/// The member's badges, as a grid of numbered boxes. A tap on an earned one opens its pop-up.
class BadgeScreen : public Screen
{
public:
    BadgeScreen(const ScreenKit& kit, const Clip& view, Pictures& pictures, PopupHost& popups);

    void enter() override { BADGEINI(); }
    void leave() override { BADGEout(); }
    void layOut() override { BADGEresize(); }

    Badges badgevarP;
    int badgese = 0; ///< the number of the box last tapped

private:
    void BADGEINI();
    void BADGEFILE();
    void BADGEonline();
    void BADGERUN(const QString& badgevar);
    void BADGEcreate();
    void BADGEresize() { badge.resize(); }
    void BADGEout() { badge.out(); }
    Clip makeBox(int number);
    void BadgeImgLoad(const Clip& box, const QString& url);
    bool open(int number);

    ScreenKit m_kit;
    PopupHost& m_popups;
    GridPanel badge;
    LoadCycle m_load;
    PictureQueue BadgeImgLoadQ;
};

} // namespace tirvo
