#pragma once

#include "display/Listeners.h"
#include "shop/ProductRecords.h"
#include "shop/Satang.h"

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
class Cart
{
public:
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
    /// Takes out the packs that an order carried, and each line of them that has none left.
    /// Whatever was put in after the order went out stays.
    void takeOut(const QList<CartLine>& carried);

    /// Packs have been added, stepped or taken out.
    Listeners<> changed;
    /// An order has taken out lines, or packs of them, and left some.
    Listeners<> reduced;
    Listeners<> emptied;

private:
    Satang sum(double CartLine::*price) const;

    QList<CartLine> m_lines;
};

} // namespace tirvo
