/*
 * Checks two pure pieces of the desktop device: the language, country and calendar read from
 * environment variables, and the tilt worked out from the place of the pointer.
 */
#include "device/desktop/DesktopSystem.h"
#include "device/desktop/DesktopRotation.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

TEST(DesktopSystem, TakesItsLanguageAndCalendarFromTheEnvironment)
{
    // The first entry of LANGUAGE wins over LANG for the language, but the calendar follows LANG.
    // So "en_GB:th" with th_TH gives British English with Buddhist years, and "th:en" with en_GB
    // gives Thai with Gregorian ones.
    const struct
    {
        QString LANGUAGE, LANG, language, country;
        bool buddhist;
    } cases[] = {{"", "", "en-US", "US", false},
                 {"", "C.UTF-8", "en-US", "US", false},
                 {"", "th_TH.UTF-8", "th-TH", "TH", true},
                 {"th:en", "en_GB.UTF-8", "th", "TH", false},
                 {"en_GB:th", "th_TH", "en-GB", "GB", true}};
    for (const auto& expected : cases) {
        QProcessEnvironment environment;
        environment.insert("LANGUAGE", expected.LANGUAGE);
        environment.insert("LANG", expected.LANG);
        const PhoneFacts facts = DesktopSystem::readFacts(environment, "", {});
        EXPECT_EQ(facts.language, expected.language);
        EXPECT_EQ(facts.country, expected.country);
        EXPECT_EQ(facts.buddhistCalendar, expected.buddhist);
    }
}

TEST(DesktopRotation, ThePointerTiltsWithinLimitsAndOnlyChangesAreReported)
{
    QList<QPointF> tilts;
    DesktopRotation rotation;
    rotation.listen([&](double roll, double pitch) { tilts += {roll, pitch}; });
    for (const QPointF place : {QPointF(0, 0), {0.001, 0.001}, {-1, 1}, {-3, 3}, {1, -1}})
        rotation.pointAt(place);
    // Five places give three reports. Roll is 15 times x and pitch is 25 plus 20 times y, so (-1,
    // 1) gives -15 and 45. The tiny move is too small to report, and (-3, 3) is held to the limits
    // and so equals the tilt before it.
    EXPECT_EQ(tilts, (QList<QPointF>{{0, 25}, {-15, 45}, {15, 5}}));
}

} // namespace
} // namespace tirvo
