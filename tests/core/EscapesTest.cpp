/*
 * Checks the decoding of JSON escapes in text and the removal of a list entry by index.
 */
#include "core/Escapes.h"

#include "core/Record.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

TEST(UnescapeString, DecodesTheEscapesOfJsonAndKeepsTheRest)
{
    const std::pair<QString, std::optional<QString>> cases[] = {
        {R"(\"\/\b\f\n\r\t)", "\"/\b\f\n\r\t"},
        {R"(\\n)", R"(\n)"},
        {"\\u0e01\\u0E321", "กา1"},
        {R"(\q and a last \)", R"(\q and a last \)"},
        {"\\u12", std::nullopt},
        {"\\u+123", std::nullopt}};
    for (const auto& [input, decoded] : cases)
        EXPECT_EQ(unescapeString(input), decoded) << input.toStdString();
}

TEST(DeleteArray, DropsOnlyAnIndexInsideTheList)
{
    const QList<int> list{7, 8, 9};
    EXPECT_EQ(deleteArray(list, 1), QList({7, 9}));
    EXPECT_EQ(deleteArray(list, -1), list);
    EXPECT_EQ(deleteArray(list, 3), list);
}

} // namespace
} // namespace tirvo
