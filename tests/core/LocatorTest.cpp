/*
 * Checks the distance formula on its own, then drives the app's locator with a scripted phone. The
 * two registered operations append their names to `ran`, which therefore shows who was answered
 * and in what order.
 */
#include "core/Locator.h"

#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "support/AppTest.h"

namespace tirvo {
namespace {

class LocatorTest : public AppTest
{
protected:
    LocatorTest()
    {
        startAsMember();
        for (const char* name : {"first", "second"})
            app().root().core().operations.add(name, [this, name] { ran += name; });
    }

    Locator& locator() { return app().root().core().locator; }
    QPointF fix() { return {locator().LOCLAT, locator().LOCLONG}; }

    QStringList ran;
};

TEST(Distance, FollowsTheGreatCircle)
{
    // One degree is 20037.508 / 180 = 111.3195 km on the equator or a meridian. At latitude 60 it
    // is half that, and the third pair must be measured across the 180th meridian, not the long
    // way round.
    EXPECT_NEAR(locmeasure(0, 0, 0, 1), 111.3195, 1e-4);
    EXPECT_NEAR(locmeasure(0, 0, 1, 0), 111.3195, 1e-4);
    EXPECT_NEAR(locmeasure(60, 179.5, 60, -179.5), 55.659, 1e-3);
    EXPECT_NEAR(locmeasure(7, 100, -7, -80), 20037.508, 1e-3);
    EXPECT_EQ(locmeasure(7, 100.47, 7, 100.47), 0);
}

TEST_F(LocatorTest, GivesOneFixToTheLatestAsker)
{
    locator().LOCON("first");
    locator().LOCON("second");
    seconds(11);
    EXPECT_EQ(ran, QStringList("second"));
    EXPECT_EQ(fix(), QPointF(7, 100.47));
    EXPECT_FALSE(phone().location.running());

    // With no position to give, the operation still runs, at once, and both coordinates read -1.
    phone().location.position.reset();
    locator().LOCON("first");
    EXPECT_EQ(ran, QStringList({"second", "first"}));
    EXPECT_EQ(fix(), QPointF(-1, -1));
}

TEST_F(LocatorTest, WithoutPermissionOnlyAsksForIt)
{
    ScriptedPermissions& permissions = phone().permissions;
    permissions.location = Access::NotAsked;
    locator().LOCON("first");
    // Neither answer runs the waiting operation, not even the grant: it takes another LOCON.
    permissions.answerLocation(Access::Denied);
    permissions.answerLocation(Access::Granted);
    settle();
    EXPECT_EQ(permissions.locationRequests, 2);
    EXPECT_TRUE(ran.isEmpty());

    locator().LOCON("second");
    net();
    EXPECT_EQ(ran, QStringList("second"));
}

} // namespace
} // namespace tirvo
