#pragma once

#include "device/System.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QUrl>

namespace tirvo {

/// The Linux desktop in the role of a phone's operating system.
class DesktopSystem : public System, private QObject
{
public:
    DesktopSystem(PhoneFacts facts, QUrl server);

    /// What this machine says of itself, on a screen of `resolution`.
    static PhoneFacts readFacts(const QProcessEnvironment& environment, const QString& id,
                                QSize resolution);

    PhoneFacts facts() const override { return m_facts; }
    bool darkStyle() const override;
    bool networkReachable() const override;
    void listen(Events events) override;
    void openInBrowser(const QString& url) override;

    // A window neither keeps the screen on nor has a status bar or notification settings.
    void setPower(Power) override {}
    void showStatusBar() override {}
    void openNotificationSettings() override {}

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    PhoneFacts m_facts;
    QUrl m_server;
    Events m_events;
};

} // namespace tirvo
