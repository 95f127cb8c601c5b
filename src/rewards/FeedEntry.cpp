#include "rewards/FeedEntry.h"

#include "core/Record.h"

namespace tirvo {
namespace {

constexpr int MostEntries = 1000;
constexpr int FirstStory = 1;
constexpr int SecondStory = 6;

FeedStory storyAt(const Record& record, int at)
{
    return {record[at], record[at + 1], record[at + 2], record[at + 3], record[at + 4]};
}

FeedEntry entryOf(const Record& record)
{
    using enum FeedEntry::Type;
    const QString type = record[0];
    if (type == "-")
        return {.type = Header, .title = record[1], .subtitle = record[2]};

    QList<FeedStory> stories{storyAt(record, FirstStory)};
    if (type != "4")
        return {.type = type == "1" ? Large : Medium, .stories = stories};
    if (record.size() > SecondStory)
        stories += storyAt(record, SecondStory);
    return {.type = Pair, .stories = stories};
}

} // namespace

QList<FeedEntry> parseFeed(const QString& feed)
{
    QList<FeedEntry> entries;
    for (const QString& text : feed.split(separator::Field, Qt::SkipEmptyParts).mid(0, MostEntries))
        entries += entryOf(Record(text, separator::Detail));
    return entries;
}

} // namespace tirvo
