#pragma once

#include "core/Screen.h"
#include "drive/ScriptedApp.h"
#include "tour/SampleShop.h"

#include <QTemporaryDir>

namespace tirvo {

/// A scripted app on a fresh phone and a sample shop of its own, with the moves that a shopper
/// makes. Each move runs until the app is at rest again.
class Visit
{
public:
    explicit Visit(const QJsonObject& deviceKeys = {});

    /// Starts the app on a phone that the shop knows as that sample member's; with no name, on one
    /// that it doesn't know.
    void start(const QString& member = "somchai");
    /// Ends the app, and starts another on the same phone, changed by these keys.
    void restart(const QJsonObject& deviceKeys = {});

    /// Delivers every answer, and those that they lead to, with the clock still.
    void deliver();
    /// Moves the clock on while answers arrive.
    void wait(int frames = 2 * Ticker::FramesPerSecond);

    void tap(const QString& path);
    void choose(const QString& label);
    void scan(const QString& code);
    /// Presses the menu button of that screen.
    void open(ScreenId screen);
    void open(int screenId) { open(ScreenId(screenId)); }
    void logIn(const QString& member);
    /// Turns the phone a quarter round.
    void turn();
    /// Turns it back to the orientation of its device keys, after a tap that needed it upright.
    void holdAsMeant();

    ScriptedApp& app() { return *m_app; }
    SampleShop& shop() { return m_shop; }
    /// The phone's private storage.
    QString home() const { return m_settings.home; }

private:
    void makeApp();
    /// Whether something else takes a tap at its middle.
    bool hidden(const Clip& target);
    /// Brings that view out from under what lies over it; whether it could.
    bool reach(const QString& path);
    void pastCode(const std::function<void()>& touch);

    QJsonObject m_deviceKeys;
    QTemporaryDir m_folder;
    Settings m_settings;
    std::unique_ptr<ScriptedApp> m_app;
    QDateTime m_launchTime;
    SampleShop m_shop;
};

} // namespace tirvo
