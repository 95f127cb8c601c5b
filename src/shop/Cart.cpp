/*
 * Keeps the lines, and beside them a claim for each order under way, holding packs by barcode.
 * Changes to a line must keep every claim on it within what the line has left; step and remove do
 * so through capClaims, takeOut through takeFromOthers. Listeners are told after the data has
 * changed.
 */
#include "shop/Cart.h"

#include <algorithm>
#include <limits>

namespace tirvo {

int Cart::CARTamount() const
{
    // Added up in 64 bits and then capped, so that very large quantities cannot overflow the int.
    qint64 packs = 0;
    for (const CartLine& line : m_lines)
        packs += line.q;
    return int(std::min<qint64>(packs, std::numeric_limits<int>::max()));
}

// The pointer leads into the list itself and holds only until lines are next added or erased.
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
    // The packs already in it stay as they were claimed; the new ones are the member's.
    line.q += quantityOf(line.bar);
    erase(line.bar);
    m_lines += std::move(line);
    changed.notify();
}

void Cart::step(const QString& bar, int by)
{
    const auto found = std::ranges::find(m_lines, bar, &CartLine::bar);
    if (found != m_lines.end()) {
        found->q += by;
        // With 5 packs of which an order claims 4, the first step down leaves the claim at 4; the
        // second leaves 3 packs and cuts the claim to 3.
        capClaims(bar, found->q);
    }
    changed.notify();
}

void Cart::remove(const QString& bar)
{
    // No listener is told. The cart panel removes lines already at 0, which leaves the count as it
    // was, and redraws itself.
    erase(bar);
    capClaims(bar, 0);
}

void Cart::clear()
{
    m_lines.clear();
    m_claims.clear();
    emptied.notify();
}

void Cart::claim(Claimant order)
{
    Claim& claim = m_claims[order];
    for (const CartLine& line : std::as_const(m_lines)) {
        if (line.q > 0)
            claim.packs[line.bar] = line.q;
    }
}

void Cart::takeOut(Claimant order)
{
    // Taking the claim out of the table makes a second call for the same order do nothing.
    const Claim claim = m_claims.take(order);
    if (claim.packs.isEmpty())
        return;
    for (const auto& [bar, packs] : claim.packs.asKeyValueRange()) {
        const auto line = std::ranges::find(m_lines, bar, &CartLine::bar);
        Q_ASSERT(line != m_lines.end() && line->q >= packs);
        line->q -= packs;
        if (line->q <= 0)
            m_lines.erase(line);
        takeFromOthers(order, bar, packs);
    }
    if (m_lines.isEmpty())
        return emptied.notify();
    changed.notify();
    reduced.notify();
}

bool Cart::release(Claimant order)
{
    // An order without a claim, as after clear(), also gives true.
    return !m_claims.take(order).overtaken;
}

bool Cart::claims(Claimant order) const
{
    return !m_claims.value(order).packs.isEmpty();
}

void Cart::erase(const QString& bar)
{
    m_lines.removeIf([bar](const CartLine& line) { return line.bar == bar; });
}

void Cart::capClaims(const QString& bar, int packs)
{
    for (Claim& claim : m_claims) {
        const auto held = claim.packs.find(bar);
        if (held == claim.packs.end() || *held <= packs)
            continue;
        if (packs > 0)
            *held = packs;
        else
            claim.packs.erase(held);
    }
}

void Cart::takeFromOthers(Claimant order, const QString& bar, int packs)
{
    // The claims nest, so the packs taken are the oldest of the line: an earlier order's claim
    // lies wholly within them, and a later order keeps only what it carried beyond them.
    for (auto other = m_claims.begin(); other != m_claims.end(); ++other) {
        const auto held = other->packs.find(bar);
        if (other.key() == order || held == other->packs.end())
            continue;
        *held -= packs;
        // Say order 1 claims 2 packs and order 2 claims 5. If order 1 goes through, order 2 keeps
        // 3; if order 2 goes through first, order 1 falls to -3 and loses its claim.
        if (*held > 0)
            continue;
        other->packs.erase(held);
        other->overtaken = other->overtaken || other->packs.isEmpty();
    }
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
