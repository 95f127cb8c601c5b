/*
 * Keeps one web page above the app, with a loading indicator centred in its place until the page
 * has loaded. Calls and the loaded callback change the state, then updateVisibility works out from
 * all of it what shows.
 */
#include "core/Web.h"

namespace tirvo {

Web::Web(WebService& service, System& system, const Clip& indicator)
    : m_service(service), m_system(system), webload(indicator)
{
    webload.hide();
}

void Web::WEBCreate(const QString& url, const QRectF& place, WebService::Ground ground)
{
    m_loaded = false;
    webView = m_service.open(url, place, ground, [this] {
        m_loaded = true;
        updateVisibility();
    });
    setPlace(place);
    updateVisibility();
}

void Web::WEBRemove()
{
    webView.reset();
    updateVisibility();
}

void Web::setPlace(const QRectF& place) const
{
    webload.moveTo(place.center().x(), place.center().y());
    if (webView)
        webView->setPlace(place);
}

void Web::setCovered(bool covered)
{
    m_covered = covered;
    updateVisibility();
}

void Web::updateVisibility() const
{
    // Without a page the indicator hides too, whatever m_loaded still holds.
    webload.setVisible(webView && !m_loaded);
    if (webView)
        webView->setVisible(m_loaded && !m_covered);
}

} // namespace tirvo
