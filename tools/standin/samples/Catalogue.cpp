/*
 * Looks up entries of the sample lists by their key and works out member prices. Each lookup scans
 * its list from the start and returns a copy of the first match, or nothing.
 */
#include "standin/samples/Catalogue.h"

#include <algorithm>

namespace tirvo::standin {
namespace {

constexpr int MemberLevels = 11;

// Takes the key as a pointer to member, so one search serves all the types. The copy outlives the
// temporary list.
template <typename T, typename Key>
std::optional<T> find(const QList<T>& list, Key T::*key, const Key& wanted)
{
    const auto found = std::ranges::find(list, wanted, key);
    return found == list.end() ? std::nullopt : std::optional(*found);
}

} // namespace

// Eleven prices, for levels 0 to 10: a price of 10000 with a discount of 100 runs from 10000 down
// to 9000.
QList<Satang> Pack::memberPrices() const
{
    QList<Satang> prices;
    for (int level = 0; level < MemberLevels; ++level)
        prices += price - level * memberDiscount;
    return prices;
}

std::optional<Branch> findBranch(int id)
{
    return find(branches(), &Branch::id, id);
}

std::optional<PackOfProduct> findPack(const QString& barcode)
{
    for (const Product& product : products()) {
        if (const auto pack = find(product.packs, &Pack::barcode, barcode))
            return PackOfProduct{*pack, product};
    }
    return std::nullopt;
}

std::optional<Reward> findReward(int id)
{
    return find(rewards(), &Reward::id, id);
}

std::optional<Badge> findBadge(int number)
{
    return find(badges(), &Badge::number, number);
}

std::optional<Story> findStory(int id)
{
    for (const FeedRow& row : feedRows()) {
        if (auto story = find(row.stories, &Story::id, id))
            return story;
    }
    return std::nullopt;
}

} // namespace tirvo::standin
