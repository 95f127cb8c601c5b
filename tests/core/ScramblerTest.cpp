/*
 * Checks the encoding of digit strings with small made-up tables: exact texts for fixed draws, a
 * round trip for random ones, and refusal of malformed input. Both directions return an optional,
 * which is empty when the input is refused.
 */
#include "core/Scrambler.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

const ScramblerTables Tables{"abcdefghij", "ABCDEFGHIJ", "klmnopqrst", "KLMNOPQRST",
                             "uvwxyzUVWXYZ!#$%&*+-"};

// Replaces the random source with a fixed list and ignores the range asked for. The list needs a
// number for every draw, since `takeFirst` must not be called on an empty list.
Scrambler drawing(QList<int> numbers)
{
    return Scrambler(Tables, [numbers](int, int) mutable { return numbers.takeFirst(); });
}

TEST(Scrambler, WritesWhatTheServerExpects)
{
    // The first draw opens the text and the second closes it. A leading zero is lost: 0123 gives
    // the same text as 123.
    EXPECT_EQ(drawing({3, 2}).YEncode("123"), "3jG32");
    EXPECT_EQ(drawing({3, 2}).YEncode("0123"), "3jG32");
    EXPECT_EQ(drawing({1, 4}).YEncode("1"), "114");
    // Twenty nines do not fit in 64 bits, so the arithmetic cannot rest on a built-in integer.
    EXPECT_EQ(drawing({9, 3}).YEncode("99999999999999999999"), "9bJJjJJjJJjJJjJJjJJjJ83");
    // 0503101530 x 2 = 1006203060 and 0812345678 x 1, behind the marker at 12 - 5 + 4.
    EXPECT_EQ(drawing({2, 3, 1, 2, 4}).YEncodeHDR("05031015300812345678"), "Z"
                                                                           "2AqkDkmGkk13"
                                                                           "1iRgPeNcL82"
                                                                           "4");
}

TEST(Scrambler, EveryDrawDecodes)
{
    // Without a given source the draws vary, hence the 300 rounds. The plain form returns its
    // number without the leading zeros, while the HDR form must keep them, even in a half that is
    // nearly all zeros.
    const Scrambler scrambler(Tables);
    for (int round = 0; round < 300; ++round) {
        EXPECT_EQ(scrambler.YDecode(*scrambler.YEncode("00123456789012345678901234")),
                  "123456789012345678901234");
        for (const QString digits : {"01010000000812345678", "00000000010000000000"})
            EXPECT_EQ(scrambler.YDecodeHDR(*scrambler.YEncodeHDR(digits)), digits);
    }
}

TEST(Scrambler, RefusesWhatIsNotItsOwn)
{
    const Scrambler scrambler(Tables);
    EXPECT_EQ(scrambler.YEncode("12a"), std::nullopt);
    // A plus sign is refused like a letter, though ordinary number parsing would accept it.
    EXPECT_EQ(scrambler.YEncodeHDR("0101000000+66812"), std::nullopt);
    // The near misses differ from the valid 3jG32 in one character, so a changed opening, closing
    // or inner character has to be noticed.
    for (const char* text : {"", "3", "0jG32", "3jG30", "3?G32", "2jG32", "3jGx2", "u9", "-114"}) {
        EXPECT_EQ(scrambler.YDecode(text), std::nullopt) << text;
        EXPECT_EQ(scrambler.YDecodeHDR(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace tirvo
