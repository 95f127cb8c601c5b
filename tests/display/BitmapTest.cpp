/*
 * Copies a clip into an image and checks the copy's size and pixels, and that the stage looks the
 * same afterwards.
 */
#include "display/Bitmap.h"

#include "support/StageTest.h"

namespace tirvo {
namespace {

using BitmapTest = StageTest;

TEST_F(BitmapTest, CopiesAViewOntoAClearGroundAndLeavesItInPlace)
{
    const Clip holder = show(R"(
        Clip {
            objectName: "view"; x: 300; y: 200
            Rectangle { x: -10; y: -10; width: 10; height: 10; color: "red" }
            Rectangle { width: 20; height: 10; color: "blue" }
        }
        Rectangle { x: 320; y: 200; width: 50; height: 50; color: "green" })");
    holder["view"].setScale(2);
    const QImage before = app().shot();

    const QImage copy = toBitmap(holder["view"]).value().image();
    // The two rectangles span 30 by 20, doubled by the scale.
    EXPECT_EQ(copy.size(), QSize(60, 40));
    EXPECT_EQ(copy.pixelColor(5, 5), QColor(Qt::red));
    // This pixel is at 335, 215 on the stage, where the green rectangle covers the blue one. The
    // copy holds the view alone.
    EXPECT_EQ(copy.pixelColor(55, 35), QColor(Qt::blue));
    EXPECT_EQ(copy.pixelColor(55, 5).alpha(), 0);
    EXPECT_TRUE(app().shot() == before);
    EXPECT_FALSE(toBitmap(stage().makeHolder()));
}

} // namespace
} // namespace tirvo
