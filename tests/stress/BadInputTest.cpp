/*
 * Feeds damaged server replies, cache files and pictures to the running app and checks that it
 * still draws and shows no broken values. BadReply takes one Road per test: the road makes the app
 * ask for something, the onCorePost hook spoils one field of the reply, and tryItOut pokes at the
 * result. The other two tests walk through CachedScreens instead, one on spoiled files without a
 * network, one on spoiled downloads. Seeded dice pick the damage, so a failing round comes back on
 * the next run.
 */
#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "stress/Monkey.h"
#include "stress/Mutation.h"
#include "support/Warnings.h"

#include <QDir>

namespace tirvo {
namespace {

constexpr char Receipt[] = "SLIP000200200588";
constexpr char Product[] = "8850000000010";

/// TIRVO_MUTATIONS asks for more rounds of each road.
int roundCount()
{
    // An unset or unreadable variable gives 0 here and so falls back to 30, as does a negative
    // number.
    const int asked = qEnvironmentVariableIntValue("TIRVO_MUTATIONS");
    return asked > 0 ? asked : 30;
}

/// A way to make the app ask the server for something and show it.
struct Road
{
    const char* name;
    std::function<void(Visit&)> take;
};

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.name;
}

void show(Visit& visit, ScreenId screen)
{
    Navigation& navigation = visit.app().root().core().navigation;
    navigation.ALLOUT();
    navigation.enter(screen);
    visit.wait(90);
}

Road screenRoad(const char* cache, ScreenId screen)
{
    return {cache, [=](Visit& visit) {
                // The cache has to go before the screen is entered, or the screen could be filled
                // from it without asking the server.
                visit.app().root().core().caches.DELCACHE(cache);
                show(visit, screen);
            }};
}

void scan(Visit& visit, const QString& code)
{
    visit.app().call("callqr");
    visit.app().scan(code);
    visit.wait(90);
}

void askForPickupBranches(Visit& visit)
{
    // Takes the hook out for the restart and the way to the shipping page, so that these get whole
    // replies and the taps find their targets. It is put back just before the last tap, whose
    // reply is the one to spoil.
    const auto tamper = std::exchange(visit.shop().onCorePost, {});
    visit.restart();
    scan(visit, Product);
    for (const char* path : {"pop.inside.b3", "iconbasket", "cart.downsum.pay.b", "ship.d1.btn"})
        visit.tap(path);
    visit.shop().onCorePost = tamper;
    visit.tap("ship.bbtn");
}

const QList<Road> Roads = {
    screenRoad("card", ScreenId::Card),
    screenRoad("order", ScreenId::Orders),
    screenRoad("staff", ScreenId::Staff),
    screenRoad("coupon", ScreenId::Coupons),
    screenRoad("badge", ScreenId::Badges),
    screenRoad("feed", ScreenId::Feed),
    screenRoad("profile", ScreenId::Profile),
    screenRoad("maploc", ScreenId::Stores),
    {"receipt", [](Visit& visit) { scan(visit, Receipt); }},
    {"product", [](Visit& visit) { scan(visit, Product); }},
    {"branches", askForPickupBranches},
    {"configuration", [](Visit& visit) { visit.restart(); }},
};

/// Pokes at whatever the bad input has left on the stage, then clears the way for the next round.
void tryItOut(Visit& visit, Monkey& monkey)
{
    for (int poke = 0; poke < 5; ++poke) {
        // The first check comes before any poke and so sees the screen just as the bad input left
        // it.
        EXPECT_TRUE(showsNoNonsense(visit.app()));
        monkey.poke();
        visit.wait(45);
    }
    EXPECT_FALSE(visit.app().shot().isNull());
    visit.app().root().core().popups.PopOff();
    // Closing one dialog may bring up another, hence the loop. A dialog without buttons ends it,
    // as there is nothing to choose.
    while (visit.app().dialog() && !visit.app().dialog()->buttons.isEmpty())
        visit.app().choose(visit.app().dialog()->buttons.last().label);
}

class BadReply : public testing::TestWithParam<Road>
{
};

TEST_P(BadReply, GoesThroughTheScreens)
{
    Visit visit;
    visit.start();
    // Seeding by name gives each road its own sequence, which stays the same when roads are added
    // or put in another order.
    Dice dice(qChecksum(GetParam().name));
    Monkey monkey(visit, 1);

    // This also reaches the replies to what the monkey sets off: redeems, stamps, orders, reviews.
    visit.shop().onCorePost = [&](const Form&, Form& reply) {
        // Sorting works on this copy; the reply keeps its own order and is changed by field name.
        QList<Form::Field> fields = reply.fields();
        if (fields.isEmpty())
            return;
        // Sorting puts the longest value first, and below(1) is 0. So about one reply in four
        // surely has its longest field hit, one in four its first field as sent, and the rest any
        // field.
        if (dice.oneIn(2))
            std::ranges::sort(fields, std::greater(), [](auto& f) { return f.value.size(); });
        const auto [name, value] = fields[dice.below(dice.oneIn(2) ? fields.size() : 1)];
        if (dice.oneIn(15))
            reply.remove(name);
        else
            reply.set(name, QString::fromUtf8(mutated(value.toUtf8(), dice)));
    };
    // Stops after the first failing round, as later ones would run on an app that has already gone
    // wrong.
    for (int round = 0; round < roundCount() && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        GetParam().take(visit);
        tryItOut(visit, monkey);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, BadReply, testing::ValuesIn(Roads));

constexpr ScreenId CachedScreens[] = {ScreenId::Card,   ScreenId::Orders,  ScreenId::Staff,
                                      ScreenId::Badges, ScreenId::Coupons, ScreenId::Feed,
                                      ScreenId::Stores, ScreenId::Profile};

TEST(BadCacheFiles, GoThroughTheScreensOffline)
{
    Visit visit;
    visit.start();
    for (const ScreenId screen : CachedScreens)
        show(visit, screen);
    // The whole files are read once, while the app is still online and undamaged, and serve as the
    // source for each round.
    QMap<QString, QByteArray> good;
    for (const QString& name : QDir(visit.home() + "/QV/Caches").entryList(QDir::Files))
        good["QV/Caches/" + name] = *visit.app().phone().privateStorage.read("QV/Caches/" + name);
    // Eight screens and two more files make ten. Without this check a cache that was not written
    // would go untested unnoticed.
    ASSERT_EQ(good.size(), std::size(CachedScreens) + 2);

    Dice dice(1);
    for (int round = 0; round < roundCount() / 2 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        // mutated works on its own copy, so each round damages the good bytes afresh and damage
        // does not pile up.
        for (const auto& [path, bytes] : good.asKeyValueRange())
            visit.app().phone().privateStorage.write(path, mutated(bytes, dice));
        // Without a network the damaged files cannot be replaced by fresh replies before the
        // screens read them.
        visit.restart({{"online", false}});
        for (const ScreenId screen : CachedScreens) {
            show(visit, screen);
            EXPECT_TRUE(showsNoNonsense(visit.app()));
        }
    }
}

TEST(BadPictures, GoThroughTheScreens)
{
    const ToleratedWarnings decodersComplain;
    Visit visit;
    Dice dice(2);
    // Set before the start, so that pictures fetched while the app starts are spoiled too.
    visit.shop().onDownload = [&](QByteArray& bytes) {
        if (bytes.isEmpty())
            return;
        // The new length is below the old one, so a cut takes at least one byte and may take all.
        if (dice.oneIn(3))
            bytes.truncate(dice.below(bytes.size()));
        else
            bytes[dice.below(dice.oneIn(2) ? 30 : bytes.size())] = char(dice.below(256));
    };
    visit.start();
    for (const ScreenId screen : CachedScreens) {
        show(visit, screen);
        EXPECT_FALSE(visit.app().shot().isNull());
    }
}

} // namespace
} // namespace tirvo
