#include "tour/Visit.h"

#include "core/Formats.h"
#include "core/MenuBar.h"

namespace tirvo {
namespace {

constexpr char Password[] = "tirvo123";
constexpr int StartFrames = 6 * Ticker::FramesPerSecond;
/// How many frames pass between two deliveries.
constexpr int Stride = 15;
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
    m_app->tap(path);
    wait();
}

void Visit::choose(const QString& label)
{
    m_app->choose(label);
    wait();
}

void Visit::scan(const QString& code)
{
    m_app->tap("qr");
    m_app->scan(code);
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
