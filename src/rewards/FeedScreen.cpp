#include "rewards/FeedScreen.h"

#include "core/Member.h"

namespace tirvo {
namespace {

constexpr ScreenId Id = ScreenId::Feed;
constexpr int ReleaseFrames = 30;

PullRule pullRule(const Metrics& m)
{
    return {.origin = 0, .unit = m.H / 4 * m.MUL, .holdAt = 200 * m.MUL};
}

} // namespace

FeedScreen::FeedScreen(const ScreenKit& kit, const Clip& view, Pictures& pictures,
                       CloseButton& closeButton)
    : m_kit(kit), feed(view), boxplace(view["boxplace"]), m_noNews(view["nonews"]),
      m_load(kit,
             {.cache = "feed",
              .reader = "FEEDFILE",
              .mode = CoreMode::Feed,
              .fields = {kit.server.uid(), kit.server.lang()},
              .first = "feed",
              .second = "feedvar"},
             [this] { FEEDFILE(); }),
      m_scroller(kit.touch, boxplace),
      m_pull(kit.network, boxplace, [this] { return pullRule(m_kit.metrics); }),
      FeedImgLoadQ(pictures, kit.stage.ticker()),
      m_list(kit, boxplace, FeedImgLoadQ, [this](const auto& box) { FEEDdown(box); }),
      m_zoom(kit, view, closeButton)
{
    feed.hide();
    kit.navigation.add(Id, *this);
    kit.operations.add("FEEDINI", [this] { FEEDINI(); });
    kit.operations.add("feedonline", [this] { feedonline(); });
    kit.operations.add("FEEDout", [this] { FEEDout(); });
    kit.server.visitBegun.add([this] { forget(); });
}

void FeedScreen::layOut()
{
    if (feed.visible())
        FEEDcreate();
}

void FeedScreen::FEEDINI()
{
    m_kit.navigation.SETM();
    FEEDFILE();
}

void FeedScreen::FEEDFILE()
{
    if (const auto cached = m_load.fromCache())
        FEEDRUN(cached->first);
    else
        feedonline();
}

void FeedScreen::feedonline()
{
    m_load.request([this](const CachePair& data, auto&) { FEEDRUN(data.first); });
}

void FeedScreen::FEEDRUN(const QString& entries)
{
    feedconfig = parseFeed(entries);
    if (!std::exchange(feedreload, false)) {
        feed.setY(m_kit.metrics.H);
        boxplace.setY(0);
    }
    FEEDcreate();
}

void FeedScreen::FEEDcreate()
{
    m_zoom.drop();
    m_scroller.letGo();
    m_list.build(feedconfig);
    m_noNews.setVisible(feedconfig.isEmpty());
    m_kit.navigation.BGDOWN(Id, [this](auto&) { FEEDdown(std::nullopt); });
    FeedImgLoadQ.showStored();
    FEEDresize(0);
}

void FeedScreen::FEEDdown(const std::optional<FeedBox>& box)
{
    if (!m_kit.navigation.showing(Id))
        return;
    if (m_zoom.FEEDsecard()) {
        if (box)
            m_zoom.press(*box);
        return;
    }
    m_kit.haptics.Vibrate(Haptic::Selection);
    if (box)
        box->press();
    m_scroller.grab(
        m_list.dragRange(), [this, box](auto&) { FEEDup(box); }, [this, box] { FEEDmove(box); });
}

void FeedScreen::FEEDmove(const std::optional<FeedBox>& box)
{
    if (box)
        box->returnToPlace(ReleaseFrames);
    m_pull.show();
}

void FeedScreen::FEEDup(const std::optional<FeedBox>& box)
{
    m_kit.network.ReloadHide();
    if (box)
        box->returnToPlace(ReleaseFrames);

    const bool dragged = m_kit.touch.dragged();
    if (dragged && m_pull.trigger()) {
        feedreload = true;
        feedonline();
    } else if (!dragged && box) {
        m_kit.haptics.Vibrate(Haptic::Impact);
        m_zoom.FEEDselist(*box);
    } else {
        FEEDresize(m_kit.touch.dy());
    }
}

void FeedScreen::FEEDresize(double dy)
{
    const Slide slide = m_list.settleRule().slideFrom(boxplace.y(), dy);
    boxplace.animate({.y = slide.y}, slide.motion);
    FEEDNowMChk();
}

void FeedScreen::FEEDNowMChk()
{
    if (!m_kit.navigation.showing(Id))
        return FEEDout();
    feed.show();
    feed.animate({.y = m_kit.metrics.top()}, strongOut(60), [this] { FeedImgLoadQ.download(); });
}

void FeedScreen::FEEDout()
{
    m_scroller.letGo();
    m_zoom.FEEDOClose();
    feed.animateOut({.y = m_kit.metrics.H - boxplace.y()}, strongOut(60));
}

void FeedScreen::forget()
{
    m_zoom.drop();
    m_scroller.letGo();
    feedconfig.clear();
    feedreload = false;
    boxplace.clear();
    FeedImgLoadQ.forget();
}

} // namespace tirvo
