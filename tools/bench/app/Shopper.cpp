/*
 * Operates the app by pressing, moving and releasing on its stage, and times the frames that
 * follow. Until takeOverClock the app runs in real time under watch; afterwards play moves the
 * ticker one frame at a time. Opening a screen waits for requests and slides to finish before it
 * checks the view, but a tap returns at once, so its caller must play or settle before looking for
 * the effect.
 */
#include "bench/app/Shopper.h"

#include "bench/app/Frames.h"
#include "core/Formats.h"
#include "core/Record.h"
#include "device/desktop/NetworkHttp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace tirvo::bench {
namespace {

constexpr int Second = Ticker::FramesPerSecond;
constexpr int SlideFrames = 70;
constexpr int DragFrames = 20;
constexpr int LongestStartSeconds = 60;
/// The first of the sample orders that has a receipt.
constexpr char PaidOrder[] = "order.boxplace.2";

const std::map<ScreenId, QString> Views{
    {ScreenId::Card, "card"},    {ScreenId::Orders, "order"}, {ScreenId::Coupons, "coupon"},
    {ScreenId::Badges, "badge"}, {ScreenId::Feed, "feed"},    {ScreenId::Settings, "setting"},
    {ScreenId::Shelf, "shelf"},  {ScreenId::Staff, "staff"},  {ScreenId::Profile, "profile"},
    {ScreenId::Stores, "maploc"}};

bool requesting(const Phone& phone)
{
    // Casting to a reference throws if the phone's http is of another type.
    return dynamic_cast<NetworkHttp&>(phone.http).busy();
}

} // namespace

void expect(bool so, const QString& that)
{
    if (!so)
        qFatal("The benchmark expected that %s.", qPrintable(that));
}

void logIn(const Phone& phone, const Settings& settings)
{
    phone.http.post(settings.SERVERPATH + "App_Core.php",
                    {{"mode", QString::number(int(CoreMode::Login))},
                     {"uid", phone.system.facts().id},
                     {"val", "somchai|" + md5("tirvo123")}},
                    {});
    // The request finishes through events, so they must be processed until none is under way.
    while (requesting(phone))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int Shopper::watch(int milliseconds)
{
    int frames = 0;
    QEventLoop loop;
    // Nothing here requests a frame, so only those that the app brings about itself are counted.
    QObject::connect(&m_window, &QQuickWindow::frameSwapped, &loop, [&frames] { ++frames; });
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    return frames;
}

void Shopper::watchUntilCardRests()
{
    const Clip card = m_core.root["card"];
    for (int second = 0; !card.displayed() || card.y() != m_core.metrics.top(); ++second) {
        expect(second < LongestStartSeconds, "the card comes in");
        watch(1000);
    }
    watch(1000);
}

void Shopper::takeOverClock()
{
    for (int second = 0; !m_core.root["card"].displayed(); ++second) {
        expect(second < LongestStartSeconds, "the card comes in");
        settle(Drawing::OnlyAtRest);
    }
    // The window's pacer does nothing while the clock is ahead of real time.
    m_core.stage.ticker().advance(3600LL * Second);
    settle(Drawing::OnlyAtRest);
}

Samples Shopper::play(int frames)
{
    Samples times;
    while (times.size() < frames) {
        times += processorTime([this] {
            m_core.stage.ticker().advance(1);
            drawFrame(m_window);
        });
    }
    return times;
}

void Shopper::open(ScreenId screen, Drawing drawing)
{
    m_core.navigation.ALLOUT();
    m_core.navigation.enter(screen);
    settle(drawing);
    const QString& view = Views.at(screen);
    expect(m_core.root[view].displayed(), view + " opens");
}

void Shopper::visitEveryScreen(Drawing drawing)
{
    // The map is sorted by ScreenId, so every round visits the screens in the same order.
    for (const auto& [screen, view] : Views) {
        open(screen, drawing);
        if (screen != ScreenId::Orders)
            continue;
        tap(PaidOrder);
        settle(drawing);
        expect(m_core.root["receipt"].displayed(), "the receipt opens");
    }
}

void Shopper::tap(const QString& path)
{
    const QRectF stage(QPointF(), m_core.stage.size());
    // Only the part on the stage can be pressed: on a stage 1000 high, a target from y = 900 to
    // 1200 is pressed at 950.
    const QRectF target = m_core.root[path].stageRect() & stage;
    expect(!target.isEmpty(), path + " is on the stage");
    m_core.stage.input().press(target.center());
    m_core.stage.input().release(target.center());
}

Samples Shopper::flick(const QString& path, double distance)
{
    Input& input = m_core.stage.input();
    const Clip list = m_core.root[path];
    const double before = list.y();
    // The drag is centred on the stage's height. With H = 900 and a distance of -800 the finger
    // goes from 850 up to 50, and with 800 from 50 down to 850.
    QPointF finger(m_core.metrics.W / 2, (m_core.metrics.H - distance) / 2);

    Samples times;
    input.press(finger);
    while (times.size() < DragFrames) {
        finger.ry() += distance / DragFrames;
        // This timing covers the move as well as the frame, so the sample that play returns is
        // dropped.
        times += processorTime([&] {
            input.move(finger);
            play(1);
        });
    }
    expect(list.y() != before, path + " follows the finger");
    input.release(finger);
    // Plays on until a frame leaves the list where it was. Infinity makes the first comparison
    // differ, so at least one frame is played; with y at 100, 130 and 130, it is two.
    for (double last = qInf(); std::exchange(last, list.y()) != list.y();)
        times += play(1);
    return times;
}

double Shopper::openOrders(int count)
{
    CachePair cache = m_core.caches.readPair("order").value_or(CachePair());
    const QStringList samples = cache.second.split(separator::Record, Qt::SkipEmptyParts);
    expect(!samples.isEmpty(), "the orders have been loaded");
    QStringList orders;
    // Goes round the samples: with three of them and a count of 10, the last order is the first
    // sample again.
    while (orders.size() < count)
        orders += samples[orders.size() % samples.size()];

    // Clearing the last list away is no part of building this one.
    m_core.root["order.boxplace"].clear();
    drawFrame(m_window);
    // Saved before the timing starts, which then covers entering the screen, one tick of the clock
    // and one frame.
    m_core.caches.SAVECACHE("order", {cache.first, orders.join(separator::Record)});
    const double time = processorTime([this] {
        m_core.navigation.enter(ScreenId::Orders);
        play(1);
    });
    settle(Drawing::OnlyAtRest);
    expect(m_core.root["order.boxplace"].childCount() == count, "every order has a row");
    return time;
}

void Shopper::awaitWork() const
{
    while (requesting(m_core.phone) || m_core.stage.worker().busy()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Outside a running event loop, processEvents doesn't carry out what deleteLater has put
        // off, so those deletions are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Shopper::settle(Drawing drawing)
{
    awaitWork();
    if (drawing == Drawing::EveryFrame)
        play(SlideFrames);
    else
        m_core.stage.ticker().advance(SlideFrames);
    // Some pictures are asked for only once their screen has come to rest.
    awaitWork();
    drawFrame(m_window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tirvo::bench
