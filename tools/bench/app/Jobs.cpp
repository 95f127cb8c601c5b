/*
 * Each job drives the app through a Shopper and returns its figures as JSON. The scenes play one
 * movement each, and a job repeats them until it has enough samples. Every job takes over the
 * clock before it plays frames, but the visit first watches the app in real time.
 */
#include "bench/app/Jobs.h"

#include "bench/app/Frames.h"
#include "bench/app/Shopper.h"

namespace tirvo::bench {
namespace {

using Drawing = Shopper::Drawing;

constexpr int IdleMilliseconds = 10'000;
constexpr int EarlyRound = 20;
constexpr int LateRound = 200;
constexpr int Readings = 5;
constexpr int FramesPerScene = 400;
constexpr double FlickDistance = 800;

Samples turnCard(Shopper& shopper)
{
    constexpr int HalfTurnFrames = 41;
    Samples times;
    for (const char* button : {"card.card.btn", "card.card.bg.black.btnback"}) {
        // Read before the tap, because the check below compares the side shown then with the side
        // shown after the turn.
        const bool wallet = shopper.core().root["card.card.bg.black"].displayed();
        shopper.tap(button);
        times += shopper.play(HalfTurnFrames);
        expect(shopper.core().root["card.card.bg.black"].displayed() != wallet, "the card turns");
    }
    return times;
}

Samples scroll(Shopper& shopper, const QString& list)
{
    // The operands of + may be evaluated in either order, so the first drag needs a statement of
    // its own.
    const Samples up = shopper.flick(list, -FlickDistance);
    return up + shopper.flick(list, FlickDistance);
}

Samples zoomFeed(Shopper& shopper)
{
    constexpr int ZoomFrames = 72;
    shopper.tap("feed.boxplace.1");
    const Samples opening = shopper.play(ZoomFrames);
    expect(shopper.core().closeButton.active(), "a box of the feed opens");
    shopper.tap("closebtn");
    return opening + shopper.play(ZoomFrames);
}

Samples fadeTheme(Shopper& shopper)
{
    constexpr int FadeFrames = 30;
    Samples times;
    // Dark comes first, so the scene must start in the light theme. It also ends there, ready to
    // be played again.
    for (const int theme : {Theming::Dark, Theming::Light}) {
        shopper.tap("setting.sw.btnarea");
        times += shopper.play(FadeFrames);
        expect(shopper.core().theming.THEME == theme, "the theme changes");
    }
    return times;
}

struct HeavyScene
{
    QString name;
    ScreenId screen;
    std::function<Samples(Shopper&)> play;
};

QList<HeavyScene> heavyScenes()
{
    const auto scrolling = [](const char* list) {
        // Only the pointer is kept, which is enough for the string literals below.
        return [list](Shopper& shopper) { return scroll(shopper, list); };
    };
    return {{"card turn", ScreenId::Card, turnCard},
            {"orders scroll", ScreenId::Orders, scrolling("order")},
            {"coupons scroll", ScreenId::Coupons, scrolling("coupon")},
            {"feed scroll", ScreenId::Feed, scrolling("feed.boxplace")},
            {"feed zoom", ScreenId::Feed, zoomFeed},
            {"theme fade", ScreenId::Settings, fadeTheme}};
}

} // namespace

QJsonObject visit(Shopper& shopper)
{
    shopper.watchUntilCardRests();
    // Idle frames have to be counted before the clock is taken over, because after that the window
    // no longer paces itself.
    const int idleFrames = shopper.watch(IdleMilliseconds);
    shopper.takeOverClock();
    shopper.visitEveryScreen(Drawing::EveryFrame);
    return {{"idleFrames", idleFrames}, {"peak", megabytes("VmHWM")}};
}

QJsonObject rounds(Shopper& shopper)
{
    shopper.takeOverClock();
    Samples memory;
    while (memory.size() < LateRound) {
        shopper.visitEveryScreen(Drawing::OnlyAtRest);
        memory += megabytes("VmRSS");
    }
    // A single reading may catch a picture in the middle of being decoded.
    const auto upTo = [&memory](int round) {
        // For round 20 this takes readings 16 to 20, and the median is the third smallest of the
        // five.
        return median(memory.mid(round - Readings, Readings));
    };
    return {{"early", upTo(EarlyRound)}, {"late", upTo(LateRound)}};
}

QJsonObject frames(Shopper& shopper)
{
    shopper.takeOverClock();
    // Screens that have been open leave views behind, which a frame must not pay for.
    shopper.visitEveryScreen(Drawing::OnlyAtRest);
    TurnedPicture yardstick(shopper.window().size());

    QJsonObject figures;
    for (const HeavyScene& scene : heavyScenes()) {
        shopper.open(scene.screen);
        Samples times;
        Samples reference;
        // Taking turns lets both meet the same load. A card turn gives 82 frames, so five plays
        // make 410, and the 99th percentile is then the 406th smallest.
        while (times.size() < FramesPerScene) {
            times += scene.play(shopper);
            reference += yardstick.swing();
        }
        figures[scene.name] =
            QJsonObject{{"slow", percentile(times, 0.99)}, {"reference", median(reference)}};
    }
    return figures;
}

QJsonObject orders(Shopper& shopper, int count)
{
    shopper.takeOverClock();
    // An earlier run may have left a long list there.
    shopper.core().caches.DELCACHE("order");
    // Opening the screen fills the emptied cache again with the sample orders, which openOrders
    // then repeats.
    shopper.open(ScreenId::Orders);
    const double build = shopper.openOrders(count);
    return {{"build", build}, {"scroll", mean(scroll(shopper, "order"))}};
}

} // namespace tirvo::bench
