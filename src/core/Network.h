#pragma once

#include "core/LoadAnim.h"

namespace tirvo {

class Haptics;
class Metrics;
class Operations;

/// Whether the server is answering, and how the shopper is told: the spinner, the one shared
/// time-out and the offline banner.
class Network
{
public:
    static constexpr int NETOUT = 5; ///< seconds

    Network(Stage& stage, const Clip& root, const Metrics& metrics, const Haptics& haptics,
            const Operations& operations);

    /// Before a request that waits for its reply: the spinner, and the time-out to `OfflineShow`.
    void NETCheck();
    /// First in such a request's reply handler.
    void NETUncheck();
    /// For a reader that serves its cache file: the banner, when offline.
    void NETDisplayOffline();

    void ReloadShow(int amount);
    void ReloadPlay();
    /// Removes the spinner, and with it the time-out.
    void ReloadHide();

    /// Takes the time-out over from whoever held it.
    void setTimeout(Action expired);

    bool OFFLINE = true;
    /// The name of the open screen's cache reader, which runs again after a time-out.
    QString RunLatest;

private:
    void OfflineShow();
    void showBanner();
    void ReloadOfflineHide();

    const Metrics& m_metrics;
    const Haptics& m_haptics;
    const Operations& m_operations;
    Clip nonet;
    LoadAnim ReloadAnim;
    Timer ReloadIntv;
    Timer ReloadOffline;
    int ReloadTmpAmount = -1;
};

} // namespace tirvo
