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
/// In stage pixels.
constexpr double Beside = 12;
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
        // Where dragging is not enough, a shopper turns the phone upright, until the next look.
        const QSizeF stage = m_app->stage().size();
        if (!reach(path) && stage.width() > stage.height()) {
            turn();
            reach(path);
        }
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
    const QJsonArray size = m_deviceKeys.value("size").toArray();
    const QSizeF meant(size.at(0).toDouble(), size.at(1).toDouble());
    const QSizeF stage = m_app->stage().size();
    if (!meant.isEmpty() && (meant.width() > meant.height()) != (stage.width() > stage.height()))
        turn();
}

bool Visit::hidden(const Clip& target)
{
    const QPointF centre = target.stageRect().center();
    return !QRectF(QPointF(), m_app->stage().size()).contains(centre) ||
           !target.contains(m_app->stage().input().shapeAt(centre));
}

bool Visit::reach(const QString& path)
{
    const Clip target = m_app->clip(path);
    // What lies under a bar or a panel's foot, or off the stage, is dragged into sight as a
    // shopper would: by the margin beside it, where no field or button takes the press.
    for (int drag = 0; drag < MostDrags && target.displayed() && hidden(target); ++drag) {
        const double height = m_app->stage().size().height();
        const double x = std::max(1.0, target.stageRect().left() - Beside);
        const double from = target.stageRect().center().y() > height / 2 ? 0.7 : 0.3;
        const double to = 1 - from;
        m_app->press({x, height * from});
        for (int step = 1; step <= DragSteps; ++step)
            m_app->move({x, height * (from + (to - from) * step / DragSteps)});
        m_app->release({x, height * to});
        wait();
    }
    return !hidden(target);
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
