/*
 * Checks how a joined list is split into records and which of them are kept, given the kinds of
 * field that a row reads. Each test compares the first fields of the kept records, which is enough
 * to tell them apart.
 */
#include "core/Record.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

using enum Need;

/// A row that reads a name, an amount and a note.
constexpr std::array Row{Text, Number, Text};

// Reads field 0 without a check, which holds because `Row` demands three fields of a kept record.
QStringList firstFields(const QList<Record>& records)
{
    QStringList fields;
    for (const Record& record : records)
        fields += record[0];
    return fields;
}

TEST(RecordsIn, KeepOnlyTheRecordsThatHoldWhatTheirRowReads)
{
    // A text may be empty but not absent, and fields beyond the row's are ignored. A number may be
    // negative or have spaces around it; an empty one, a word or 1e300 drops its record without
    // harming its neighbours.
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {"-1", {}},
        {"tea¦40¦cold", {"tea"}},
        {"tea¦40¦", {"tea"}},
        {"tea¦40¦cold¦more¦and more", {"tea"}},
        {"tea¦40", {}},
        {"tea¦¦cold", {}},
        {"tea¦forty¦cold", {}},
        {"tea¦1e300¦cold", {}},
        {"¦-2.5¦", {""}},
        {"tea¦40¦cold█", {"tea"}},
        {"█-1█tea¦40¦cold██rice¦x¦y█milk¦ 7 ¦z", {"tea", "milk"}},
    };
    for (const auto& [list, expected] : cases)
        EXPECT_EQ(firstFields(recordsIn(list, {.needs = Row})), expected) << qPrintable(list);
}

TEST(RecordsIn, CountOnlyTheRecordsKeptAndSplitAsTheListIsJoined)
{
    const QString list = "a¦1¦x█b█c¦2¦y█d¦3¦z";
    // The broken b does not use up the limit, so c is the second record kept. A limit of 0 means
    // none, not unlimited.
    EXPECT_EQ(firstFields(recordsIn(list, {.needs = Row, .most = 2})), QStringList({"a", "c"}));
    EXPECT_EQ(firstFields(recordsIn(list, {.needs = Row, .most = 0})), QStringList());

    const ListForm inner{.needs = Row, .betweenRecords = u'¦', .betweenFields = u'|'};
    EXPECT_EQ(firstFields(recordsIn("a|1|x¦-1¦b|2", inner)), QStringList({"a"}));
}

} // namespace
} // namespace tirvo
