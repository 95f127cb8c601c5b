#include "tour/Visit.h"

#include "core/Formats.h"
#include "core/MenuBar.h"

#include <QJsonArray>

namespace tirvo {
namespace {

constexpr char Password[] = "tirvo123";
constexpr int StartFrames = 6 * Ticker::FramesPerSecond;
/// How many frames pass between two deliveries.
constexpr int Stride = 15;
/// How often a view is dragged towards the middle before it is given up on.
constexpr int MostDrags = 4;
constexpr int DragSteps = 8;
/// Only a hang takes this long.
constexpr int LongestWork = 120'000;

Settings settingsIn(const QTemporaryDir& folder)
{
    QProcessEnvironment environment;
    environment.insert("TIRVO_SERVER", SampleShop::Base);
    environment.insert("TIRVO_HOME", folder.filePath("home"));
    return std::get<Settings>(Settings::read(environment));
}

} // namespace

Visit::Visit(const QJsonObject& deviceKeys)
    : m_deviceKeys(deviceKeys), m_settings(settingsIn(m_folder)),
      m_launchTime({2027, 3, 5}, {10, 0}), m_shop(m_folder.path(), m_settings, [this] {
          return m_app ? m_app->phone().clock.now() : m_launchTime;
      })
{
    makeApp();
}

void Visit::makeApp()
{
    m_app = std::make_unique<ScriptedApp>(m_settings, m_shop, [] { return false; });
    m_app->phone().clock.set(m_launchTime);
    m_app->device(m_deviceKeys);
}

void Visit::start(const QString& member)
{
    if (!member.isEmpty()) {
        m_shop.ask({{"mode", "1001"},
                    {"uid", m_app->phone().system.about.id},
                    {"val", member + u'|' + md5(Password)}});
    }
    m_app->start();
    wait(StartFrames);
}

void Visit::restart(const QJsonObject& deviceKeys)
{
    m_launchTime = m_app->phone().clock.now();
    while (m_shop.waiting() > 0)
        m_shop.lose(0);
    m_app.reset();
    makeApp();
    m_app->device(deviceKeys);
    start({});
}

void Visit::deliver()
{
    m_app->net(LongestWork);
    while (m_shop.waiting() > 0) {
        m_shop.deliver(0);
        m_app->net(LongestWork);
    }
}

void Visit::wait(int frames)
{
    deliver();
    for (int left = frames; left > 0; left -= Stride) {
        m_app->frames(std::min(left, Stride));
        deliver();
    }
}

void Visit::tap(const QString& path)
{
    pastCode([&] {
        reach(path);
        m_app->tap(path);
    });
    wait();
}

void Visit::turn()
{
    const QSizeF size = m_app->stage().size();
    m_app->device({{"size", QJsonArray{size.height(), size.width()}}});
    wait();
}

void Visit::pastCode(const std::function<void()>& touch)
{
    // A turned phone shows the card as its code alone, so a shopper turns it upright to reach
    // anything else, until the next look.
    if (m_app->view("rv").visible)
        turn();
    touch();
}

void Visit::holdAsMeant()
{
    const QSizeF meant(m_deviceKeys["size"][0].toDouble(), m_deviceKeys["size"][1].toDouble());
    const QSizeF size = m_app->stage().size();
    if (!meant.isEmpty() && (meant.width() > meant.height()) != (size.width() > size.height()))
        turn();
}

void Visit::reach(const QString& path)
{
    // How far the view's middle lies above the room between the bars (< 0) or below it (> 0).
    const auto outside = [this, &path] {
        const double y = m_app->view(path).rect.center().y();
        const double top = m_app->view("mainmenu.bg").rect.bottom();
        const double bottom = m_app->view("bar").rect.top();
        return y < top ? y - top : std::max(0.0, y - bottom);
    };
    // What lies under a bar, or off the stage, is dragged into sight as a shopper would.
    for (int drag = 0; drag < MostDrags && m_app->view(path).visible && outside() != 0; ++drag) {
        const QSizeF stage = m_app->stage().size();
        // Near the edge, where fields and buttons take no press from the background.
        const double x = stage.width() * 0.03;
        const double from = outside() > 0 ? 0.7 : 0.3;
        const double to = 1 - from;
        m_app->press({x, stage.height() * from});
        for (int step = 1; step <= DragSteps; ++step)
            m_app->move({x, stage.height() * (from + (to - from) * step / DragSteps)});
        m_app->release({x, stage.height() * to});
        wait();
    }
}

void Visit::choose(const QString& label)
{
    m_app->choose(label);
    wait();
}

void Visit::scan(const QString& code)
{
    pastCode([&] {
        m_app->tap("qr");
        m_app->scan(code);
    });
    wait();
}

void Visit::open(ScreenId screen)
{
    for (int position = 1; position <= MenuBar::MostButtons; ++position) {
        const QString button = 'm' + QString::number(position);
        if (m_app->view(button).visible && m_app->view(button + ".inside").frame == int(screen))
            return tap(button);
    }
    throw ScriptError(QString("the menu has no screen %1").arg(int(screen)));
}

void Visit::logIn(const QString& member)
{
    tap("firstscreen.btnlist.b1");
    m_app->type("account.inside.usertxt", member);
    m_app->type("account.inside.pwdtxt", Password);
    tap("account.inside.b1");
    wait();
}

} // namespace tirvo
