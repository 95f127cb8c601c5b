/*
 * Draws the same scaled pill at many fractional positions and looks for any pixel along its middle
 * that differs from the fill.
 */
#include "support/AppTest.h"

namespace tirvo {
namespace {

using BoxTest = AppTest;

TEST_F(BoxTest, AScaledPillHasNoGapsWhereverItLies)
{
    constexpr double Zoom = 496.0 / 1080;
    constexpr int Count = 32;
    constexpr int Pitch = 64;
    for (int row = 0; row < Count; ++row) {
        const Clip pill = app().stage().make("Pill");
        app().stage().content().add(pill);
        // Each row starts 0.459 pixels further right, so the joints fall differently on the pixel
        // grid.
        pill.set({.x = (120 + row) * Zoom,
                  .y = row * Pitch,
                  .width = 840,
                  .height = 128,
                  .scale = Zoom});
    }

    const QImage shot = app().shot();
    for (int row = 0; row < Count; ++row) {
        // The pills start between 55 and 70 and end past 440, so this range is inside all of them.
        for (int x = 75; x < 430; ++x)
            ASSERT_EQ(shot.pixelColor(x, row * Pitch + 30).name(), "#b53c3c") << row << ' ' << x;
    }
}

} // namespace
} // namespace tirvo
