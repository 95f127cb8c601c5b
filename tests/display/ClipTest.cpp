/*
 * Builds small clip trees from markup and checks how children are found, measured, ordered, culled
 * and turned in perspective. Sizes are taken from a clip's content in its own coordinates, and
 * stage positions follow from the poses of the clip and its parents. The later tests step a frame
 * before they look, since what is drawn is settled there.
 */
#include "support/StageTest.h"

#include <QQuickItem>

namespace tirvo {
namespace {

using Clips = StageTest;

// The second box is hidden but still counts towards the size: from -50 to 150 across and from 0 to
// 100 down.
constexpr char TwoBoxes[] = R"(
    Clip {
        objectName: "group"
        Rectangle { x: -50; width: 100; height: 40 }
        Clip { x: 50; y: 40; visible: false; Area { width: 100; height: 60 } }
    })";

TEST_F(Clips, PathsTakeTheNearestNameAndIndexes)
{
    const Clip view = show(R"(
        Clip { objectName: "a"; Clip { objectName: "t"; x: 1 } }
        Clip { objectName: "t"; x: 2 })");

    // Both t clips are within reach, and the one closer to the view wins although it comes later.
    EXPECT_EQ(view["t"].x(), 2);
    EXPECT_EQ(view["a.t"].x(), 1);
    EXPECT_EQ(view["0.0"].x(), 1);
    for (const char* path : {"b", "a.a", "2", "-1", "b.t"})
        EXPECT_FALSE(view.find(path)) << path;
}

TEST_F(Clips, AClipIsAsLargeAsItsContentAndSizingScalesIt)
{
    const Clip view = show(TwoBoxes);
    const Clip group = view["group"];
    EXPECT_EQ(group.bounds(), QRectF(-50, 0, 200, 100));

    group.setSize(400, 50);
    view.set({.x = 300, .y = 10, .scale = 2});

    // The content is 200 by 100, so the size asked for means scales of 2 and 0.5. With the view's
    // own 2 on top, the left edge is at 300 - 50 * 4 = 100.
    EXPECT_EQ(group.scaleX(), 2);
    EXPECT_EQ(group.height(), 50);
    EXPECT_EQ(group.stageRect(), QRectF(100, 10, 800, 100));
}

TEST_F(Clips, ContentIsMeasuredAlikeWhereverTheClipStands)
{
    const Clip view = show(TwoBoxes);
    stage().setPerspective(15, {540, 960});
    // Shrunk to nothing or seen edge-on, the clip has no area on the stage, so its size cannot be
    // worked back from there.
    for (const Pose& pose : {Pose{.x = 300, .scale = 0}, Pose{.scale = 1, .rotationY = 90}}) {
        view.set(pose);
        EXPECT_EQ(view["group"].bounds(), QRectF(-50, 0, 200, 100));
    }
}

TEST_F(Clips, AMaskBoundsItsContentAndATextIsAsLargeAsItsBox)
{
    const Clip view = show(R"(
        Item { width: 50; height: 50; clip: true; Rectangle { width: 900; height: 900 } }
        Label { y: 50; width: 300; height: 100; text: "x" })");

    EXPECT_EQ(view.bounds(), QRectF(0, 0, 300, 150));
}

TEST_F(Clips, HoldersKeepSwapAndDropTheirChildren)
{
    const Clip holder = show("");
    const auto order = [&] {
        QString names;
        for (const Clip& child : holder.children())
            names += child.name();
        return names;
    };
    for (const char* name : {"a", "b", "c", "d"}) {
        const Clip child = stage().makeHolder();
        child.setName(name);
        holder.add(child);
    }

    // The first two swaps give dbca and then dcba. The third names a child that does not exist and
    // changes nothing.
    holder.swapChildren(3, 0);
    holder.swapChildren(1, 2);
    holder.swapChildren(0, 4);
    EXPECT_EQ(order(), "dcba");

    const Clip front = holder["d"], kept = holder["b"];
    // Adding a child that is already there moves it to the end.
    holder.add(front);
    kept.detach();
    EXPECT_EQ(order(), "cad");

    holder.clear();
    // Clearing destroys the children still held. The detached one is no longer among them and
    // lives on, though off the stage.
    EXPECT_FALSE(front);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(kept.displayed());
}

TEST_F(Clips, RowsOffTheStageAreNotDrawnYetKeepTheirOwnSwitch)
{
    const Clip list = show("culling: true");
    for (int i = 0; i < 3; ++i) {
        const Clip row = show("Rectangle { width: 100; height: 100 }");
        row.setY(i * 3000);
        list.add(row);
    }
    const auto drawn = [&] {
        frames(1);
        QList<bool> rows;
        for (const Clip& row : list.children())
            rows += row.item()->isVisible();
        return rows;
    };

    EXPECT_EQ(drawn(), (QList{true, false, false}));
    // Being culled does not count as hidden, so the clip's own state still says that it is shown.
    EXPECT_TRUE(list["1"].displayed());
    // Puts the second row at -99, with a single pixel of it left on the stage.
    list.setY(-3099);
    EXPECT_EQ(drawn(), (QList{false, true, false}));
    list["2"].hide();
    list.setY(-6000);
    EXPECT_EQ(drawn(), (QList{false, false, false}));

    const Clip lifted = list["0"];
    // A culled row that leaves the list has to be drawn again at once, without waiting for a
    // frame.
    stage().content().add(lifted);
    EXPECT_TRUE(lifted.item()->isVisible());
}

TEST_F(Clips, ATurnedClipIsSeenInPerspectiveWhereverItsParentGoes)
{
    const Clip view = show(R"(
        Clip {
            objectName: "card"
            Rectangle { x: -400; y: -200; width: 800; height: 400; color: "blue" }
        })");
    const Clip card = view["card"];
    stage().setPerspective(15, {540, 960});
    card.set({.rotationY = 60});
    view.moveTo(540, 960);
    frames(1);

    // The eye is 540 / tan 7.5° = 4101.7 away, and the right edge has come 346.4 closer.
    const QPointF corner = card.toStage({400, 200}) - QPointF(540, 960);
    // Turned by 60 degrees the corner is 200 across, and 4101.7 / (4101.7 - 346.4) enlarges that
    // to 218.45. The corner's 200 down grows alike.
    EXPECT_NEAR(corner.x(), 218.45, 0.1);
    EXPECT_NEAR(corner.y(), 218.45, 0.1);
    const QImage shot = app().shot();
    EXPECT_EQ(shot.pixelColor(540 + 210, 960 + 210), Qt::blue);
    // The left edge has moved away and shrinks to about 184, so 195 down is already off the card.
    // Touches have to follow the same outline as the drawing.
    EXPECT_NE(shot.pixelColor(540 - 180, 960 + 195), Qt::blue);
    EXPECT_TRUE(input().shapeAt({540 + 210, 960 + 210}));
    EXPECT_FALSE(input().shapeAt({540 - 180, 960 + 195}));
}

} // namespace
} // namespace tirvo
