/*
 * Runs the spinner, the time-out of a load and the offline banner. NETCheck starts the spinner and
 * the time-out, and NETUncheck ends both when a reply has come. If the time runs out first, the
 * app counts as offline and the operation named in RunLatest runs again, so a caller has to set
 * that name for its own load.
 */
#include "core/Network.h"

#include "core/Haptics.h"
#include "core/Metrics.h"
#include "core/Operations.h"

namespace tirvo {
namespace {

constexpr int BannerMilliseconds = 3000;
constexpr double SpinnerScale = 3;

} // namespace

Network::Network(Stage& stage, const Clip& root, const Metrics& metrics, const Haptics& haptics,
                 const Operations& operations)
    : m_metrics(metrics), m_haptics(haptics), m_operations(operations), nonet(root["nonet"]),
      ReloadAnim(stage, root["reload"]), ReloadIntv(stage.ticker()), ReloadOffline(stage.ticker())
{
    nonet.hide();
}

void Network::NETCheck()
{
    ReloadShow(LoadAnim::Spokes);
    ReloadPlay();
    setTimeout([this] { OfflineShow(); });
}

void Network::NETUncheck()
{
    ReloadHide();
    OFFLINE = false;
}

void Network::NETDisplayOffline()
{
    if (OFFLINE && !nonet.visible())
        showBanner();
}

void Network::ReloadShow(int amount)
{
    // Ticks once for each new number of spokes during a pull: 3, 3, 4 after a 2 ticks twice. The
    // full twelve neither ticks nor is remembered.
    if (amount != ReloadTmpAmount && amount >= 1 && amount < LoadAnim::Spokes) {
        m_haptics.Vibrate(Haptic::Selection);
        ReloadTmpAmount = amount;
    }
    ReloadAnim.show(amount, SpinnerScale * m_metrics.MUL);
}

void Network::ReloadPlay()
{
    m_haptics.Vibrate(Haptic::Impact);
    ReloadAnim.startAnim();
}

void Network::ReloadHide()
{
    ReloadIntv.stop();
    ReloadAnim.stopAnim();
}

void Network::setTimeout(Action expired)
{
    ReloadIntv.after(NETOUT * 1000, std::move(expired));
}

void Network::OfflineShow()
{
    showBanner();
    // Set before the reader runs, as LoadCycle::fromCache lets a stale file serve only while this
    // is true. The banner is up by then as well, so NETDisplayOffline doesn't start it a second
    // time.
    OFFLINE = true;
    m_operations.run(RunLatest);
}

void Network::showBanner()
{
    ReloadHide();
    // Starts its own height above TOPH and slides down to it; ReloadOfflineHide takes the same way
    // back.
    nonet.setY(m_metrics.TOPH - nonet.height());
    nonet.show();
    nonet.animate({.y = m_metrics.TOPH}, strongOut(60));
    ReloadOffline.after(BannerMilliseconds, [this] { ReloadOfflineHide(); });
}

void Network::ReloadOfflineHide()
{
    nonet.animateOut({.y = m_metrics.TOPH - nonet.height()}, strongOut(60));
}

} // namespace tirvo
