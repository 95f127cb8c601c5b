#include "rewards/FeedEntry.h"

namespace tirvo {
namespace {

constexpr int MostEntries = 1000;
constexpr int FirstStory = 1;
constexpr int SecondStory = 6;

FeedStory storyAt(const Record& record, int at)
{
    return {record[at], record[at + 1], record[at + 2], record[at + 3], record[at + 4]};
}

FeedEntry::Type typeOf(const QString& field)
{
    using enum FeedEntry::Type;
    if (field == "-")
        return Header;
    if (field == "4")
        return Pair;
    return field == "1" ? Large : Medium;
}

std::span<const Need> needsOf(FeedEntry::Type type)
{
    using enum FeedEntry::Type;
    if (type == Header)
        return FeedEntry::HeaderNeeds;
    return type == Pair ? std::span<const Need>(FeedEntry::PairNeeds) : FeedEntry::BoxNeeds;
}

std::optional<FeedEntry> entryOf(const Record& record)
{
    using enum FeedEntry::Type;
    const FeedEntry::Type type = typeOf(record[0]);
    if (!record.fits(needsOf(type)))
        return std::nullopt;
    if (type == Header)
        return FeedEntry{.type = Header, .title = record[1], .subtitle = record[2]};

    QList<FeedStory> stories{storyAt(record, FirstStory)};
    if (type == Pair)
        stories += storyAt(record, SecondStory);
    return FeedEntry{.type = type, .stories = stories};
}

} // namespace

QList<FeedEntry> parseFeed(const QString& feed)
{
    QList<FeedEntry> entries;
    for (const QString& text : splitList(feed, separator::Field)) {
        if (entries.size() == MostEntries)
            break;
        if (const auto entry = entryOf(Record(text, separator::Detail)))
            entries += *entry;
    }
    return entries;
}

} // namespace tirvo
