#pragma once

#include "display/Listeners.h"
#include "shop/ProductRecords.h"
#include "shop/Satang.h"

#include <QHash>
#include <QList>

namespace tirvo {

/// Some packs of one barcode.
struct CartLine
{
    int stock = 0; ///< packs on hand when the line was last added
    QString pack, unit, name, bar;
    int q = 0;
    double p = 0;  ///< what one pack costs
    double fp = 0; ///< the full price of one pack

    ScannedProduct product; ///< to show it in its pop-up again

    int limit(int MAXSELL) const { return std::min(MAXSELL, stock); }
};

/// What the member has put aside. It lives in memory only, and has one line for each barcode.
///
/// An order that has gone out and not yet been answered holds a claim on the packs it carried.
/// Packs put in later are the member's own. Packs taken out go newest first: first those that no
/// order carried, then those that only the newest order carried. So the claims on a line nest,
/// each order's within the claim of any order sent after it, and a pack put in and taken out
/// again changes no claim.
class Cart
{
public:
    /// An order, by its number.
    using Claimant = int;

    /// Oldest first.
    const QList<CartLine>& CARTList() const { return m_lines; }
    /// The packs of all lines together.
    int CARTamount() const;
    const CartLine* find(const QString& bar) const;
    int quantityOf(const QString& bar) const;

    Satang total() const { return sum(&CartLine::p); }
    Satang fullTotal() const { return sum(&CartLine::fp); }

    /// It becomes the newest line, and takes over the packs of an older one of its barcode.
    void add(CartLine line);
    /// A line brought down to 0 stays until it is removed.
    void step(const QString& bar, int by);
    void remove(const QString& bar);
    void clear();

    /// The order carries every pack now in the cart.
    void claim(Claimant order);
    /// The order went through: the packs it still claims leave the cart, with each line left
    /// with none, and leave every other claim on them too. They leave once: another order that
    /// carried the same packs has nothing more to take.
    void takeOut(Claimant order);
    /// The packs are the member's alone again. False when an accepted order had already taken
    /// out every pack that this one claimed.
    bool release(Claimant order);
    /// Whether it still claims a pack.
    bool claims(Claimant order) const;

    /// Packs have been added, stepped or taken out.
    Listeners<> changed;
    /// An order has taken out lines, or packs of them, and left some.
    Listeners<> reduced;
    Listeners<> emptied;

private:
    struct Claim
    {
        QHash<QString, int> packs; ///< by barcode
        /// Another order's acceptance took out all that it held.
        bool overtaken = false;
    };

    Satang sum(double CartLine::*price) const;
    void erase(const QString& bar);
    /// No claim on the line may hold more than it has left.
    void capClaims(const QString& bar, int packs);
    void takeFromOthers(Claimant order, const QString& bar, int packs);

    QList<CartLine> m_lines;
    QHash<Claimant, Claim> m_claims;
};

} // namespace tirvo
