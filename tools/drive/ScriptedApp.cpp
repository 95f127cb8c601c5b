/*
 * Drives the app from outside: input goes to the stage or to the window's keys, and answers are
 * read from the stage, the rooms' fields and the scripted phone. The app itself exists only after
 * `start`; `device` can change the phone before that, while `root` refuses whatever needs the app
 * too early. `frames` moves the ticker, and `net` deals with requests and errands while it stands
 * still. Views are looked up through `clip`, which lays the window out first, so that their places
 * are current.
 */
#include "drive/ScriptedApp.h"

#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "app/ShopRoom.h"
#include "display/Text.h"
#include "drive/DeviceKeys.h"
#include "drive/SeenTexts.h"
#include "drive/UnseenWindow.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTimer>

namespace tirvo {
namespace {

constexpr QSize DefaultScreen(1080, 2160);

} // namespace

ScriptedApp::ScriptedApp(Settings settings, Http& network, std::function<bool()> networkBusy)
    : m_settings(std::move(settings)), m_networkBusy(std::move(networkBusy)),
      m_stage(DefaultScreen), m_window(std::make_unique<UnseenWindow>(m_stage)),
      m_phone(m_settings.home, m_settings.tiles, m_stage, network)
{
    resize(DefaultScreen);
}

// AppRoot and UnseenWindow are only declared in the header, and unique_ptr needs their full types
// to destroy them.
ScriptedApp::~ScriptedApp() = default;

void ScriptedApp::device(const QJsonObject& keys)
{
    applyDeviceKeys(keys, m_phone, [this](QSize size) { resize(size); });
}

void ScriptedApp::start()
{
    if (m_root)
        throw ScriptError("the app has already started");
    m_root = std::make_unique<AppRoot>(m_settings, m_phone.services, m_stage,
                                       m_stage.make(AppRoot::View));
    m_root->AppStart();
}

// What has already arrived is dealt with before the clock moves, and the layout then follows what
// the frames changed.
void ScriptedApp::frames(qint64 count)
{
    takeEvents();
    m_stage.ticker().advance(count);
    m_window->layOut();
}

// Returns as soon as nothing is waiting, or without an error when the time is up.
void ScriptedApp::net(int mostMilliseconds)
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.setTimerType(Qt::PreciseTimer);
    patience.start(mostMilliseconds);
    const auto working = [this] { return m_networkBusy() || m_stage.worker().busy(); };

    takeEvents();
    // Errands come first: their timer hangs on the ticker, which stands still here, so they
    // wouldn't run by themselves. Otherwise the loop sleeps until an event comes; the timeout of
    // `patience` is one too, so it ends the sleep. Each round may start new work, which is why the
    // test is made anew.
    while (patience.isActive() && (m_phone.errands.waiting() || working())) {
        if (m_phone.errands.waiting())
            m_phone.errands.run();
        else
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        takeEvents();
    }
}

void ScriptedApp::tap(const QString& path)
{
    const Clip target = clip(path);
    const QPointF centre = target.stageRect().center();
    // The centre decides: on a stage 1080 wide, a view from x 1000 to 1200 has its centre at 1100
    // and is refused, though a part of it lies on the stage.
    if (!target.displayed() || !QRectF(QPointF(), m_stage.size()).contains(centre))
        throw ScriptError('"' + path + "\" is not on the stage");
    tapAt(centre);
}

void ScriptedApp::tapText(const QString& text)
{
    m_window->layOut();
    const QList<SeenText> seen = seenTexts(m_stage);
    // Searched from the end, so of several equal texts the last in the list is tapped.
    const auto topmost = std::ranges::find(seen.crbegin(), seen.crend(), text, &SeenText::text);
    if (topmost == seen.crend())
        throw ScriptError("the text \"" + text + "\" is not on the stage");
    tapAt(topmost->place.center());
}

void ScriptedApp::press(QPointF position)
{
    m_window->layOut();
    m_stage.input().press(position);
}

void ScriptedApp::move(QPointF position)
{
    m_stage.input().move(position);
}

void ScriptedApp::release(QPointF position)
{
    // Laid out once more, because the press may have changed the views.
    m_window->layOut();
    m_stage.input().release(position);
}

// A whole gesture in two steps: the factor while moving, then an end that passes 1.
void ScriptedApp::pinch(double factor)
{
    m_stage.input().pinched.notify(factor, Input::PinchPhase::Moving);
    m_stage.input().pinched.notify(1, Input::PinchPhase::Ended);
}

// Replaces what the field holds: everything is selected, Backspace deletes it, and the new
// characters are struck one by one. An empty text just clears the field.
void ScriptedApp::type(const QString& path, const QString& text)
{
    const Field entry(fieldIn(m_stage, clip(path)));
    if (!entry.displayed())
        throw ScriptError('"' + path + "\" is no field on the stage");
    entry.focus();
    if (entry)
        QMetaObject::invokeMethod(entry.item(), "selectAll");
    m_window->strike(Qt::Key_Backspace);
    // Goes by code points, so that a character made of two UTF-16 units is struck once, not as two
    // halves.
    for (const char32_t character : text.toUcs4())
        m_window->strike(Qt::Key_unknown, QString::fromUcs4(&character, 1));
}

void ScriptedApp::key(const QString& name)
{
    static const QHash<QString, Qt::Key> keys{{"Enter", Qt::Key_Return},
                                              {"Backspace", Qt::Key_Backspace},
                                              {"Escape", Qt::Key_Escape},
                                              {"Tab", Qt::Key_Tab}};
    if (!keys.contains(name))
        throw ScriptError("there is no key \"" + name + '"');
    m_window->strike(keys[name]);
}

ScriptedApp::View ScriptedApp::view(const QString& path)
{
    const Clip found = clip(path);
    return {.visible = found.displayed(),
            .x = found.x(),
            .y = found.y(),
            .alpha = found.alpha(),
            .frame = found.frame(),
            .text = textOf(m_stage, found),
            .rect = found.stageRect(),
            .children = found.childCount()};
}

QStringList ScriptedApp::texts()
{
    m_window->layOut();
    QStringList texts;
    for (const SeenText& seen : seenTexts(m_stage))
        texts += seen.text;
    return texts;
}

QJsonValue ScriptedApp::field(const QString& name)
{
    const CoreRoom& core = root().core();
    const QJsonObject fields{
        {"nowM", int(core.navigation.nowM)},
        {"INI", int(core.navigation.INI)},
        {"OFFLINE", int(core.network.OFFLINE)},
        {"THEME", core.theming.THEME},
        {"LANG", core.language.LANG},
        {"MUL", core.metrics.MUL},
        {"W", core.metrics.W},
        {"H", core.metrics.H},
        {"TOPH", core.metrics.TOPH},
        {"GAPTOP", core.metrics.GAPTOP},
        {"BARY", core.metrics.BARY},
        {"popon", int(core.popups.popon)},
        {"CARTamount", root().shop().cart.CARTamount()},
    };
    // Without this test a wrong name would quietly give an undefined value.
    if (!fields.contains(name))
        throw ScriptError("there is no field \"" + name + '"');
    return fields[name];
}

// Hands the records over and empties them, so an event is told once; a second call straight after
// gives empty lists.
ScriptedApp::Events ScriptedApp::events()
{
    return {std::exchange(m_phone.vibrator.played, {}), std::exchange(m_phone.system.browsed, {})};
}

QImage ScriptedApp::shot()
{
    return m_window->grabWindow();
}

void ScriptedApp::call(const QString& name, const QStringList& arguments)
{
    if (!root().core().operations.run(name, arguments))
        throw ScriptError("there is no operation \"" + name + '"');
}

AppRoot& ScriptedApp::root()
{
    if (!m_root)
        throw ScriptError("the app has not started");
    return *m_root;
}

Clip ScriptedApp::clip(const QString& path)
{
    m_window->layOut();
    const Clip found = path.isEmpty() ? Clip() : m_stage.content().find(path);
    if (!found)
        throw ScriptError("there is no view \"" + path + '"');
    return found;
}

void ScriptedApp::resize(QSize size)
{
    // The phone's facts change first, so whatever the stage's new size sets off reads the new
    // resolution.
    m_phone.system.about.resolution = size;
    m_window->resizeStage(size);
}

void ScriptedApp::takeEvents()
{
    QCoreApplication::processEvents();
    // With no event loop running, nothing else would destroy what was left for later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ScriptedApp::tapAt(QPointF position)
{
    press(position);
    release(position);
}

} // namespace tirvo
