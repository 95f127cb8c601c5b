#pragma once

#include "core/Record.h"

#include <array>

namespace tirvo {

/// One pack size of a product, with its fields as the server sent them.
struct PackRecord
{
    /// What its row reads: all eleven fields, of which the base price and the units are numbers.
    static constexpr std::array Needs{Need::Text, Need::Text,   Need::Text, Need::Number,
                                      Need::Text, Need::Text,   Need::Text, Need::Text,
                                      Need::Text, Need::Number, Need::Text};

    QString bar, img, name;
    QString bprice;       ///< the base price
    QString dprice;       ///< the promotion's price; "" or 0 for none
    QString dpriceonly;   ///< the ids of the promotion's branches; "" for all
    QString dpricetodate; ///< the promotion's end, "yyyy-mm-dd hh:mm:ss"
    QString promo;
    QString mprice; ///< member prices by level, joined by "|"
    QString unit;   ///< base units in the pack
    QString pack;

    static PackRecord parse(const QString& text);
    static PackRecord of(const Record& record);
    /// Smallest pack first.
    static QList<PackRecord> parseList(const QString& text);
};

/// A pack's name with its size: "Box (12)".
QString packText(const QString& pack, const QString& unit);

/// A pack as the product pop-up is to show it.
struct ProductRecord : PackRecord
{
    int amount = 1;
    QString branchName;
    QString branchId;

    static ProductRecord parse(const QString& text);
    QString text() const;
};

/// A branch, with its stock of one product.
struct BranchRecord
{
    /// What its row reads: id, latitude, longitude, name, a flag that it skips, code and stock.
    static constexpr std::array Needs{Need::Text, Need::Number, Need::Number, Need::Text,
                                      Need::Text, Need::Text,   Need::Text};

    QString bid, lat, lon;
    QString n; ///< the English and the Thai name
    QString bcode;
    QString stock; ///< in base units

    static QList<BranchRecord> parseList(const QString& text);

    /// Ids are compared as numbers.
    bool is(const QString& id) const;
    /// How many whole packs of `unit` base units the stock makes.
    int packsOf(const QString& unit) const;
};

/// All that the server says about a scanned product, as it came.
struct ScannedProduct
{
    QString record; ///< a `ProductRecord`
    QString PRO_B;  ///< its branches
    QString PRO_P;  ///< its pack sizes
};

/// The branch whose prices and stock the member sees. Once set it stays, across products.
struct ChosenBranch
{
    QString BIDSE, BNAMESE, BCODESE;
};

} // namespace tirvo
