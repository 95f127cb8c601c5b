#pragma once

#include "core/LoadCycle.h"
#include "core/PullToReload.h"
#include "rewards/FeedList.h"
#include "rewards/FeedZoom.h"

namespace tirvo {

struct Member;

/// The chain's news: a list of headers and picture boxes, each of which opens on a tap. The list
/// scrolls inside the panel, which itself only slides in and out.
class FeedScreen : public Screen
{
public:
    FeedScreen(const ScreenKit& kit, const Clip& view, Pictures& pictures,
               CloseButton& closeButton);

    void enter() override { FEEDINI(); }
    void leave() override { FEEDout(); }
    void layOut() override;

private:
    void FEEDINI();
    void FEEDFILE();
    void feedonline();
    void FEEDRUN(const QString& entries);
    void FEEDcreate();
    void FEEDdown(const std::optional<FeedBox>& box);
    void FEEDmove(const std::optional<FeedBox>& box);
    void FEEDup(const std::optional<FeedBox>& box);
    void FEEDresize(double dy);
    void FEEDNowMChk();
    void FEEDout();
    void forget();

    ScreenKit m_kit;
    Clip feed, boxplace, m_noNews;
    LoadCycle m_load;
    Scroller m_scroller;
    PullToReload m_pull;
    PictureQueue FeedImgLoadQ;
    FeedList m_list;
    FeedZoom m_zoom;
    QList<FeedEntry> feedconfig;
    bool feedreload = false;
};

} // namespace tirvo
