#pragma once

#include "drive/ScriptedApp.h"
#include "support/FakeServer.h"
#include "support/FaultyStorage.h"
#include "support/Pictures.h"
#include "support/Printers.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tirvo {

/// The whole app on a fresh phone, against a server that says what the test tells it to.
class AppTest : public testing::Test
{
protected:
    /// What the phone's clock shows at the first launch.
    static constexpr char Now[] = "2027-03-01 10:00:00";

    AppTest();
    ~AppTest() override;

    /// The configuration reply (mode 0) for Mali Jaidee, 0812345678, with every screen in her menu.
    static Form memberConfig(const Form& overrides = {});
    /// Her card (mode 3): level 0, 1250 points and 300.50 baht.
    static Form memberCard();

    /// Starts the app as that member and runs until her card has slid in. An answer that the test
    /// has given to mode 3 stays.
    void startAsMember(const Form& overrides = {});
    /// Starts the app on a phone that the server doesn't know, and runs until the welcome buttons
    /// are in.
    void startAsStranger();
    /// Ends the app. The next one, not yet started, finds the same files and time of day, on a
    /// phone that has its defaults otherwise.
    void quit();
    /// Ends the app, starts it again with these device keys, and runs past the hand-over.
    void restart(const QJsonObject& deviceKeys = {});
    /// Starts the app that `quit` ended, on what it left: storage that breaks may stand in front
    /// of the folder by then.
    void startAgain(const QJsonObject& deviceKeys = {});
    /// Puts storage that breaks in front of the phone's folder, until the app ends.
    FaultyStorage& faultyStorage();
    /// The phone stops the app at its `nth` write or removal from now on: from then on, nothing
    /// that it does reaches the storage or the server. It still has to be ended.
    void stopAt(int nth);

    /// Lets answers and pictures arrive, with the clock still.
    void net();
    /// Moves the clock on; answers and pictures arrive meanwhile.
    void frames(int count);
    void seconds(double count);
    /// Runs for two seconds, in which any slide or fade ends and no request times out.
    void settle() { seconds(2); }

    // These let answers arrive afterwards, and leave the clock still.
    void tap(const QString& path);
    void tapText(const QString& text);
    void choose(const QString& label);
    void drag(QPointF from, QPointF to);
    /// Taps the menu button of that screen id, and settles.
    void openMenu(int id);

    ScriptedApp::View view(const QString& path) { return app().view(path); }
    QString text(const QString& path) { return view(path).text; }
    /// Whether the view is visible, not wholly transparent, and at least in part on the stage.
    bool onStage(const QString& path);
    /// Whether a text on the stage holds this one. A failure lists what is there.
    testing::AssertionResult shows(const QString& text);
    /// The topmost dialog; throws when there is none.
    DialogRequest dialog();
    QStringList dialogButtons();
    /// What a till would read from the screen; "" when it finds no code.
    QString qrOnStage();

    /// The content of "QV/Caches/<name>.cache".
    std::optional<QString> cacheFile(const QString& name);
    /// Puts a file outside the app's folder, as the camera would, and gives its path.
    QString looseFile(const QString& name, const QByteArray& bytes);

    /// Made at the first use, from `environment`.
    ScriptedApp& app();
    ScriptedPhone& phone() { return app().phone(); }

    QProcessEnvironment environment;
    FakeServer server;

private:
    void launch();

    QTemporaryDir m_folder;
    QDateTime m_launchTime;
    QStringList m_menu;
    /// Outlives the app that uses it.
    std::unique_ptr<FaultyStorage> m_faultyStorage;
    std::unique_ptr<ScriptedApp> m_app;
};

} // namespace tirvo
