/*
 * Drives the scripted app against a fake server for tests that need full control over time and
 * answers. The start methods set the server's configuration and launch; app() builds the app on
 * first use, and quit() takes it down while environment, files and clock time carry over to the
 * next one. Actions such as tap and choose end with net(), so their answers have arrived when they
 * return. frames() mixes drawing and answers in short strides for the same reason.
 */
#include "support/AppTest.h"

#include <QFile>

namespace tirvo {
namespace {

/// Only a hang takes this long: nothing waits for a request that is held.
constexpr int LongestWork = 60'000;
/// How many frames pass between two arrivals of answers.
constexpr int Stride = 6;
/// The logo, the poll for its end, the first screen's fade and the slide-in.
constexpr int StartSeconds = 6;

} // namespace

AppTest::AppTest() : m_launchTime(QDateTime::fromString(Now, "yyyy-MM-dd HH:mm:ss"))
{
    // These must be in place before the first call of app(), which reads the environment when it
    // builds the app.
    environment.insert("TIRVO_SERVER", FakeServer::Base);
    environment.insert("TIRVO_HOME", m_folder.filePath("home"));
    server.answer(3, memberCard());
    // The device report is booked by the phone too, so an unanswered one would hold up a log-out.
    server.answer("APP_Reg.php", {{"haspf", "0"}});
}

AppTest::~AppTest() = default;

Form AppTest::memberConfig(const Form& overrides)
{
    Form config{{"pdpa", "1"},
                {"mlist", "3¦6¦8¦9¦11¦999¦12¦7"},
                {"update", "0"},
                {"link", "https://store.test/a¦https://store.test/b"},
                {"ship", "1|1|1"},
                {"pay", "1|1|1"},
                {"lu", "30|10"},
                {"token", "token-1"},
                {"phone", "0812345678"},
                {"nid", "1234567890121"},
                {"fbid", "-"},
                {"displayname", "Mali"},
                {"displaymsg", "Hello"},
                {"email", "mali@mail.test"},
                {"usern", "mali"},
                {"lineuid", "-"},
                {"uname", "Mali"},
                {"ulname", "Jaidee"},
                {"g", "0"},
                {"bd", "1993-07-23"},
                {"adr", "12 Sample Road"},
                {"adrp", "Songkhla"},
                {"adra", "Hat Yai"},
                {"adrt", "Kho Hong"},
                {"adrc", "90110"},
                {"linedisplay", ""},
                {"fnln", ""},
                {"pf", "0"},
                {"pb", "0"}};
    config.merge(overrides);
    return config;
}

Form AppTest::memberCard()
{
    return {{"cardinfo", "0812345678¦-¦-¦Mali¦Jaidee¦0¦1250¦-¦300.50¦2027-12-31¦0¦0"},
            {"cardvar", "-"}};
}

void AppTest::startAsMember(const Form& overrides)
{
    const Form config = memberConfig(overrides);
    // Kept from the merged configuration, because openMenu needs the order in which this member's
    // menu was sent.
    m_menu = config["mlist"].split(u'¦');
    server.answer(0, config);
    launch();
}

void AppTest::startAsStranger()
{
    server.answer(0, {{"pdpa", "0"}, {"mlist", "-1"}});
    launch();
}

void AppTest::quit()
{
    // Has to be read before the app goes, as the clock goes with it. The next app starts at this
    // time, so time does not jump back over a restart.
    m_launchTime = phone().clock.now();
    // The app goes before the faulty storage, since its phone may still be forwarding to it.
    m_app.reset();
    m_faultyStorage.reset();
    server.hangUp();
}

void AppTest::restart(const QJsonObject& deviceKeys)
{
    quit();
    startAgain(deviceKeys);
}

void AppTest::startAgain(const QJsonObject& deviceKeys)
{
    // After quit() this call builds the new app, so the device keys are set before it starts.
    app().device(deviceKeys);
    launch();
}

FaultyStorage& AppTest::faultyStorage()
{
    // Put in front of the private storage on first use; later calls return the same object until
    // quit() drops it.
    if (!m_faultyStorage) {
        m_faultyStorage = std::make_unique<FaultyStorage>(phone().privateStorage);
        phone().storage.forwardTo(m_faultyStorage.get());
    }
    return *m_faultyStorage;
}

void AppTest::stopAt(int nth)
{
    // Counts from now, not from the start: after 7 steps, stopAt(2) stops at the ninth.
    faultyStorage().stopAt(faultyStorage().steps() + nth,
                           [this] { phone().system.online = false; });
}

void AppTest::launch()
{
    app().start();
    seconds(StartSeconds);
}

void AppTest::net()
{
    app().net(LongestWork);
}

void AppTest::frames(int count)
{
    // Takes in what is already due before the first frame is drawn. After that 15 frames run as 6,
    // 6 and 3, each followed by the answers.
    net();
    for (int left = count; left > 0; left -= Stride) {
        app().frames(std::min(left, Stride));
        net();
    }
}

void AppTest::seconds(double count)
{
    frames(qRound(count * Ticker::FramesPerSecond));
}

void AppTest::tap(const QString& path)
{
    app().tap(path);
    net();
}

void AppTest::tapText(const QString& text)
{
    app().tapText(text);
    net();
}

void AppTest::choose(const QString& label)
{
    app().choose(label);
    net();
}

void AppTest::drag(QPointF from, QPointF to)
{
    constexpr int Steps = 8;
    app().press(from);
    // Eight even moves, the last of them exactly at the end point, so the release adds no jump.
    for (int step = 1; step <= Steps; ++step)
        app().move(from + (to - from) * step / Steps);
    app().release(to);
    net();
}

void AppTest::openMenu(int id)
{
    const QStringList menu = m_menu.isEmpty() ? memberConfig()["mlist"].split(u'¦') : m_menu;
    // The buttons are numbered from 1 by their position: with the default list, id 8 is third and
    // so is m3. An id that is not in the menu would ask for m0.
    tap(QString("m%1").arg(menu.indexOf(QString::number(id)) + 1));
    settle();
}

bool AppTest::onStage(const QString& path)
{
    const Clip clip = app().clip(path);
    // A clip can count as displayed while a parent is fully transparent, so the whole chain up is
    // checked, starting with the clip itself.
    for (Clip part = clip; part; part = part.parent()) {
        if (part.alpha() == 0)
            return false;
    }
    // Lying partly on the stage is enough.
    return clip.displayed() && clip.stageRect().intersects({QPointF(), app().stage().size()});
}

testing::AssertionResult AppTest::shows(const QString& text)
{
    const QStringList texts = app().texts();
    // A part of a text is enough to match. The message lists all texts found, so a failure shows
    // what was there instead.
    return testing::AssertionResult(!texts.filter(text).isEmpty())
           << "the stage shows: " << texts.join(" | ").toStdString();
}

DialogRequest AppTest::dialog()
{
    // Throws when no dialog is open, so dialogButtons never mistakes a missing dialog for one
    // without buttons.
    if (const auto topmost = app().dialog())
        return *topmost;
    throw ScriptError("no dialog is open");
}

QStringList AppTest::dialogButtons()
{
    QStringList labels;
    for (const DialogRequest::Button& button : dialog().buttons)
        labels += button.label;
    return labels;
}

QString AppTest::qrOnStage()
{
    // Several codes come back on separate lines, and none at all as an empty string.
    return qrCodesIn(app().shot()).join(u'\n');
}

std::optional<QString> AppTest::cacheFile(const QString& name)
{
    const auto bytes = phone().privateStorage.read("QV/Caches/" + name + ".cache");
    // A missing file gives nullopt and an empty one an empty string, so tests can tell them apart.
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

QString AppTest::looseFile(const QString& name, const QByteArray& bytes)
{
    QFile file(m_folder.filePath(name));
    // A short write counts as a failure too, so a test never goes on with half a file.
    if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size())
        throw ScriptError(file.errorString());
    return file.fileName();
}

ScriptedApp& AppTest::app()
{
    // Built only when needed, so a test can still change the environment or the server's answers
    // first. Settings that are refused end the test with their complaint.
    if (!m_app) {
        const auto settings = Settings::read(environment);
        if (const auto* complaint = std::get_if<Settings::Complaint>(&settings))
            throw ScriptError(complaint->line);
        m_app = std::make_unique<ScriptedApp>(std::get<Settings>(settings), server,
                                              [this] { return server.busy(); });
        // Set before launch() starts the app, so that the app's first look at the clock already
        // sees the test's time.
        m_app->phone().clock.set(m_launchTime);
    }
    return *m_app;
}

} // namespace tirvo
