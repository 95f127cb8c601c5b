#pragma once

#include "shop/ProductRecords.h"

namespace tirvo {

struct Language;

/// What one pack costs a member at a branch, and why.
struct Price
{
    enum class Kind { Base, Member, Promotion };

    Kind kind = Kind::Base;
    double priceis = 0;
    double base = 0;
    QString until; ///< the end of a promotion

    /// A promotion that holds at the branch comes first, then the level's member price.
    static Price of(const PackRecord& pack, const QString& branchId, int memberLevel);

    QString price() const;
    /// The struck base price with the discount; empty for the base price itself.
    QString pricefrom() const;
    /// Why the price is lower.
    QString pricetodate(const Language& language) const;
};

} // namespace tirvo
