#pragma once

#include "device/NativeViews.h"
#include "device/System.h"
#include "display/Clip.h"

namespace tirvo {

/// Web pages: one inside the app, or any in the system's browser.
class Web
{
public:
    Web(WebService& service, System& system, const Clip& indicator);

    /// Replaces the page there is. It shows once it has loaded.
    void WEBCreate(const QString& url, const QRectF& place, WebService::Ground ground);
    void WEBRemove();
    void WEBLink(const QString& url) const { m_system.openInBrowser(url); }

    void setPlace(const QRectF& place) const;
    /// The page lies above the app, so whatever is to cover it must hide it.
    void setCovered(bool covered);

private:
    void updateVisibility() const;

    WebService& m_service;
    System& m_system;
    Clip webload;
    std::unique_ptr<WebPage> webView;
    bool m_loaded = false;
    bool m_covered = false;
};

} // namespace tirvo
