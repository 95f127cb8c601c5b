#pragma once

#include <QDateTime>
#include <QSize>
#include <QStringList>

#include <functional>

namespace tirvo {

/// The date and time of day.
class Clock
{
public:
    virtual ~Clock() = default;

    /// In local time.
    virtual QDateTime now() const = 0;
};

/// What the phone says about itself.
struct PhoneFacts
{
    QString id; ///< the same for every run of this app on this phone
    QString name, brand, manufacturer, device, model, product, country;
    QString language; ///< the first preferred one, such as "th-TH"
    bool buddhistCalendar = false;
    double dpi = 0;
    QSize resolution;

    bool thai() const { return language.contains("th"); }
};

/// The phone's operating system: its facts, its style, and what it tells a running app.
class System
{
public:
    enum class Power { Awake, Resting };

    struct Events
    {
        std::function<void()> activated;
        std::function<void()> deactivated;
        /// The app came to the front or left it, or the system's style or settings changed.
        std::function<void()> stateChanged;
        /// The app was opened by a link.
        std::function<void(const QStringList& arguments)> invoked;
        /// The network can be reached again after it could not.
        std::function<void()> reconnected;
    };

    virtual ~System() = default;

    virtual PhoneFacts facts() const = 0;
    virtual bool darkStyle() const = 0;
    virtual bool networkReachable() const = 0;
    virtual void listen(Events events) = 0;

    /// Awake keeps the screen on and draws at high quality; Resting does neither.
    virtual void setPower(Power power) = 0;
    /// Shows a light status bar over an app that fills the screen, cut-outs and all.
    virtual void showStatusBar() = 0;
    virtual void openInBrowser(const QString& url) = 0;
    /// Does nothing where the phone has none.
    virtual void openNotificationSettings() = 0;
};

} // namespace tirvo
