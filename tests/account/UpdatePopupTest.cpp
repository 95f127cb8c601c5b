/*
 * Starts the app with a config that announces an update and checks that "1" gives a pop-up that
 * can be closed and "2" one that cannot, each leading to the store for the phone's brand.
 */
#include "support/AppTest.h"

namespace tirvo {
namespace {

using UpdatePopupTest = AppTest;

TEST_F(UpdatePopupTest, AnOptionalUpdateClosesByItsButtonAlone)
{
    startAsMember({{"update", "1"}});
    EXPECT_EQ(text("pop.inside.maintxt.t.t"), "New version is available.\nPlease update.");
    const QPointF cover(540, 400);
    // None of these drags presses and releases on the same button, so the pop-up must neither
    // close nor open the store.
    drag(cover, cover);
    drag(view("pop.inside.closebtn").rect.center(), cover);
    drag(view("pop.inside.btn").rect.center(), view("pop.inside.maintxt").rect.center());
    settle();
    EXPECT_TRUE(onStage("pop"));
    EXPECT_TRUE(app().events().urls.isEmpty());

    tap("pop.inside.btn");
    EXPECT_EQ(app().events().urls, QStringList{"https://store.test/b"});
    tap("pop.inside.closebtn");
    settle();
    EXPECT_FALSE(view("pop").visible);
    EXPECT_FALSE(view("coverall").visible);
}

TEST_F(UpdatePopupTest, AForcedUpdateStaysAndLeadsToThePhonesOwnStore)
{
    // The brand is set before the start, so it is already known when the pop-up comes.
    app().device({{"brand", "Apple"}});
    startAsMember({{"update", "2"}});
    EXPECT_FALSE(view("pop.inside.closebtn").visible);
    tap("pop.inside.btn");
    tap("pop.inside.btn");
    EXPECT_EQ(app().events().urls, QStringList(2, "https://store.test/a"));

    tap("m2");
    settle();
    EXPECT_TRUE(onStage("pop"));
    EXPECT_EQ(app().field("nowM"), 3);
}

} // namespace
} // namespace tirvo
