/*
 * Checks where a released scroller comes to rest, given its position and the travel still to come,
 * and with which easing and duration. The cases sit in pairs on either side of a limit.
 */
#include "core/Scroller.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

TEST(SettleRule, GlidesOnOrSpringsBackToAnEnd)
{
    const SettleRule plain{.top = 270, .bottom = -1000};
    SettleRule fitting = plain;
    fitting.fits = true;
    fitting.topWhenFits = 300;
    SettleRule pulled = fitting;
    pulled.whenPulled = {260, strongOut(60)};
    SettleRule scaled = plain;
    scaled.up = {.test = 1, .travel = 0.5, .extra = 60, .limit = -900};

    // Landing exactly on an end still glides; one further springs back. `whenPulled` depends on
    // where the scroller already is: 271 is past the top of 270, while 270 + 1 is an ordinary
    // overshoot. Scaled travel gives -900 x 0.5 - 60 = -510, and -901 is past the limit and goes
    // to the bottom.
    const struct
    {
        SettleRule rule;
        double y, dy;
        Slide slide;
    } cases[] = {
        {plain, 0, 270, {270, strongOut(60)}},     {plain, 0, 271, {270, backOut(30)}},
        {plain, 0, -1000, {-1000, strongOut(60)}}, {plain, 0, -1001, {-1000, backOut(30)}},
        {plain, -50, 0, {-50, strongOut(60)}},     {fitting, 0, -100, {300, backOut(30)}},
        {pulled, 271, 1, {260, strongOut(60)}},    {pulled, 270, 1, {300, backOut(30)}},
        {scaled, 0, -900, {-510, strongOut(60)}},  {scaled, 0, -901, {-1000, backOut(30)}},
    };
    for (const auto& [rule, y, dy, slide] : cases)
        EXPECT_EQ(rule.slideFrom(y, dy), slide) << y << " moved by " << dy;
}

} // namespace
} // namespace tirvo
