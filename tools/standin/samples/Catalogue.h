#pragma once

#include "standin/shop/Wire.h"

#include <optional>

/// What the sample chain offers. None of it changes while the shop runs.
namespace tirvo::standin {

/// What a thing's picture is drawn from: a Material Icons name and a hue in degrees.
struct Motif
{
    QString icon;
    int hue = 0;
};

struct Branch
{
    int id = 0;
    QString code;
    double latitude = 0;
    double longitude = 0;
    Words name;
    Words hours;
    QString address;
};

struct Pack
{
    QString barcode;
    Words name;
    int units = 1;
    Satang price = 0;
    Satang memberDiscount = 0; ///< For each member level.
    Satang promotionPrice = 0;
    QString promotionBranches; ///< Empty for all.

    /// One for each level, from 0.
    QList<Satang> memberPrices() const;
};

struct Product
{
    Words name;
    Motif motif;
    QList<int> stock; ///< In the order of branches(); none where the list ends.
    QList<Pack> packs;
};

struct PackOfProduct
{
    Pack pack;
    Product product;
};

struct Reward
{
    int id = 0;
    Words name;
    Motif motif;
    int points = 0;
    Satang money = 0;
    int quota = 0;
    int takenElsewhere = 0;
    int perMember = 0;
};

struct Badge
{
    int number = 0;
    Words name;
    Words description;
    Motif motif;
};

struct Story
{
    int id = 0;
    Words headline; ///< Drawn into the overlay picture.
    Words title;
    Words subtitle;
    Motif motif;
    bool animated = false;
};

/// A row of the news feed: a header, or the boxes of one or two stories.
struct FeedRow
{
    QString type;
    QList<Story> stories;
    Words title;
    Words subtitle;
};

inline constexpr int AwardReward = 101;
inline constexpr int NewMemberBadge = 1;
inline constexpr int FullCardBadge = 2;

QList<Branch> branches();
QList<Product> products();
QList<Reward> rewards();
QList<Badge> badges();
QList<FeedRow> feedRows();

std::optional<Branch> findBranch(int id);
std::optional<PackOfProduct> findPack(const QString& barcode);
std::optional<Reward> findReward(int id);
std::optional<Badge> findBadge(int number);
std::optional<Story> findStory(int id);

} // namespace tirvo::standin
