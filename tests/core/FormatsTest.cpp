/*
 * Pins down how numbers, months, expiry times and texts in two languages are read and written,
 * above all at the edges: values that round to zero, text that is no number, months outside the
 * year and missing translations.
 */
#include "core/Formats.h"
#include "core/Language.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace tirvo {
namespace {

TEST(Formats, CountsAndMoney)
{
    const struct
    {
        double number;
        QString count, money;
    } cases[] = {
        {0, "0", "0.00"},
        {1200, "1,200", "1,200.00"},
        {1520.5, "1,520.5", "1,520.50"},
        {100.0 / 6, "16.67", "16.67"},
        {-1234567.891, "-1,234,567.89", "-1,234,567.89"},
        {-0.001, "0", "0.00"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "0.00"},
    };
    for (const auto& [number, count, money] : cases) {
        EXPECT_EQ(nf(number), count);
        EXPECT_EQ(nfz(number), money);
    }
}

TEST(Formats, OnlyPlausibleNumbersAreRead)
{
    EXPECT_EQ(toNumber("-1"), -1);
    EXPECT_EQ(toNumber(" 12.50 "), 12.5);
    // "1e30" is a valid double but too large to be plausible; wholeNumberIn() instead cuts a large
    // number down to a thousand million.
    for (const char* text : {"", "NaN", "inf", "1e400", "1e30", "1,5", "12 baht"})
        EXPECT_EQ(toNumber(text), std::nullopt) << text;
    EXPECT_EQ(wholeNumberIn("99999999999"), 1'000'000'000);
}

TEST(Formats, MonthsOutsideTheYearHaveNoName)
{
    EXPECT_EQ(MONTH(1) + MONTHS(9) + MONTHTH(12) + MONTHTHS(3), "JanuarySepธันวาคมมี.ค.");
    EXPECT_EQ(MONTH(0) + MONTHS(13) + MONTHTH(-1) + MONTHTHS(99), "");
}

TEST(Formats, ACouponIsValidUntilItsExpiryMinute)
{
    // The expiry minute itself no longer counts: 10:00:59 is the last valid second for 10:01.
    EXPECT_TRUE(CheckExpire("2027-03-05 10:01", "2027-03-05 10:00:59"));
    EXPECT_FALSE(CheckExpire("2027-03-05 10:01", "2027-03-05 10:01:00"));
    EXPECT_FALSE(CheckExpire("2027-03-05 10:01:00", "2028-01-01 00:00:00"));
    for (const char* expiry : {"", "soon", "2027-13-45 10:00", "2099-01-01 25:00"})
        EXPECT_FALSE(CheckExpire(expiry, "2027-03-05 10:00:00")) << expiry;
}

TEST(Language, FallsBackOnEnglish)
{
    const Language thai = Language::of("th-TH");
    EXPECT_EQ(thai.langshow("Close|ปิด"), "ปิด");
    EXPECT_EQ(thai.langshow("Close|"), "Close");
    EXPECT_EQ(thai.langshow("A|Bˡก", separator::Name), "ก");
    EXPECT_EQ(thai.langshow("OK"), "OK");
    EXPECT_EQ(Language::of("en-TH").langshow("|ปิด"), "");
}

} // namespace
} // namespace tirvo
