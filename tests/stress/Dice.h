/*
 * Draws repeatable numbers, chances and picks from one seeded generator, so an added draw shifts
 * all later ones.
 */
#pragma once

#include <QRandomGenerator>

#include <iterator>

namespace tirvo {

/// Chance that repeats itself for the same seed.
class Dice
{
public:
    explicit Dice(quint32 seed) : m_random(seed) {}

    // Gives 0 up to limit - 1; below(1) is 0 whatever the seed.
    int below(qsizetype limit) { return m_random.bounded(int(limit)); }
    double between(double low, double high) { return low + m_random.bounded(high - low); }
    bool oneIn(int count) { return below(count) == 0; }

    template <typename Choices>
    auto pick(const Choices& choices)
    {
        return *std::next(std::begin(choices), below(std::size(choices)));
    }

private:
    QRandomGenerator m_random;
};

} // namespace tirvo
