#pragma once

#include "core/Popup.h"
#include "core/Requests.h"
#include "display/Text.h"

namespace tirvo {

class Dialogs;
class Metrics;
class Server;
class Web;

/// The address of the data-protection terms, in the app's language.
QString consentPageUrl(const Server& server);

/// Shows the data-protection terms. Accepting them is the only way out.
class PdpaPopup : public Popup
{
public:
    PdpaPopup(const PopupKit& kit, const Metrics& metrics, Server& server, Dialogs& dialogs,
              Web& web);

    void ini() override;
    void dismissed() override;
    void layOut() const;

private:
    void bdo();
    void AcceptCom();
    bool isUp() const;
    QRectF pagePlace() const;

    const Metrics& m_metrics;
    Server& m_server;
    Requests m_requests;
    Web& m_web;
    Text maintxt;
    Timer m_arrival; ///< runs while the panel slides in
};

} // namespace tirvo
