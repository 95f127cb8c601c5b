#include "account/PdpaPopup.h"

#include "core/Dialogs.h"
#include "core/Metrics.h"
#include "core/Server.h"
#include "core/Web.h"

namespace tirvo {
namespace {

/// Around the panel's centre, in design pixels.
constexpr QRectF Page(-490, -260, 980, 480);

} // namespace

QString consentPageUrl(const Server& server)
{
    return server.url("pdpa.php?lang=" + server.lang().value);
}

PdpaPopup::PdpaPopup(const PopupKit& kit, const Metrics& metrics, Server& server, Dialogs& dialogs,
                     Web& web)
    : Popup(kit, PopupId::Pdpa, "PdpaPopup"), m_metrics(metrics), m_server(server),
      m_requests(server, dialogs), m_web(web), maintxt(m_view.text("maintxt.t.t")),
      m_arrival(kit.stage.ticker())
{
    const Clip btn = m_view["btn"];
    m_buttons.add(btn, [this] { bdo(); },
                  {.acts = ButtonManner::Acts::Anywhere, .impact = ButtonManner::Impact::Never});
    btn.onRelease([this](auto&) { bdo(); });
}

void PdpaPopup::ini()
{
    maintxt.setText(
        m_kit.language.langshow("PDPA Terms and Policy|ข\uf70bอตกลง PDPA ข\uf70bอมูลส\uf70aวนบุคคล"));
    m_arrival.everyFrame([this] {
        if (!m_kit.host.popready)
            return;
        m_arrival.stop();
        layOut();
    });
    m_web.WEBCreate(consentPageUrl(m_server), pagePlace(), WebService::Ground::Clear);
}

void PdpaPopup::dismissed()
{
    m_arrival.stop();
    m_web.WEBRemove();
}

void PdpaPopup::layOut() const
{
    if (isUp())
        m_web.setPlace(pagePlace());
}

void PdpaPopup::bdo()
{
    ClearBtn();
    if (!isUp())
        return;
    m_kit.haptics.Vibrate(Haptic::Impact);
    // The reply is not read: its arrival is the answer.
    m_requests.postCore({.verdict = {}}, CoreMode::Consent, {m_server.uid()},
                        [this](auto, auto&) { AcceptCom(); });
}

void PdpaPopup::AcceptCom()
{
    // An earlier reply has closed it, and what is open by now belongs to something else.
    if (!isUp())
        return;
    m_kit.host.PopOff();
}

bool PdpaPopup::isUp() const
{
    return m_kit.host.popon && m_kit.host.current() == PopupId::Pdpa;
}

/// The page lies above the app and cannot slide with the panel, so it loads below the stage until
/// the panel has arrived.
QRectF PdpaPopup::pagePlace() const
{
    const Metrics& m = m_metrics;
    const QPointF centre(m.W / 2, m.H / 2 + (m_arrival.running() ? m.H : 0));
    return {centre + Page.topLeft() * m.MUL, Page.size() * m.MUL};
}

} // namespace tirvo
