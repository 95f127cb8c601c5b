#include "shop/Cart.h"

#include <algorithm>
#include <limits>

namespace tirvo {

int Cart::CARTamount() const
{
    qint64 packs = 0;
    for (const CartLine& line : m_lines)
        packs += line.q;
    return int(std::min<qint64>(packs, std::numeric_limits<int>::max()));
}

const CartLine* Cart::find(const QString& bar) const
{
    const auto found = std::ranges::find(m_lines, bar, &CartLine::bar);
    return found == m_lines.end() ? nullptr : &*found;
}

int Cart::quantityOf(const QString& bar) const
{
    const CartLine* line = find(bar);
    return line ? line->q : 0;
}

void Cart::add(CartLine line)
{
    line.q += quantityOf(line.bar);
    remove(line.bar);
    m_lines += std::move(line);
    changed.notify();
}

void Cart::step(const QString& bar, int by)
{
    const auto found = std::ranges::find(m_lines, bar, &CartLine::bar);
    if (found != m_lines.end())
        found->q += by;
    changed.notify();
}

void Cart::remove(const QString& bar)
{
    m_lines.removeIf([bar](const CartLine& line) { return line.bar == bar; });
}

void Cart::clear()
{
    m_lines.clear();
    emptied.notify();
}

void Cart::takeOut(const QList<CartLine>& carried)
{
    for (const CartLine& sent : carried) {
        const auto line = std::ranges::find(m_lines, sent.bar, &CartLine::bar);
        if (line == m_lines.end())
            continue;
        line->q -= sent.q;
        if (line->q <= 0)
            m_lines.erase(line);
    }
    if (m_lines.isEmpty())
        return emptied.notify();
    changed.notify();
    reduced.notify();
}

Satang Cart::sum(double CartLine::*price) const
{
    // Rounded once, for the sum: three lines at 0.333 cost 1.00, not 0.99.
    double money = 0;
    for (const CartLine& line : m_lines)
        money += line.*price * line.q;
    return toSatang(money);
}

} // namespace tirvo
