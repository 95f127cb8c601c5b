#include "card/CardTurn.h"

#include <algorithm>
#include <iterator>

namespace tirvo::turn {
namespace {

struct Key
{
    int frame;
    double angle;
};

// Edge on, the card jumps by half a turn, so that neither side is ever seen from behind.
// clang-format off
constexpr Key Keys[] = {
    {1, 0}, {2, 0}, {3, -3}, {6, -11.5}, {9, 1.6}, {12, 19.1}, {15, 43}, {17, 63.4}, {19, 88},
    {20, -90}, {28, -60.5}, {34, -21.8}, {37, 7}, {38, 7.6}, {39, 0}, {40, 0},
    {41, 0}, {45, 7.7}, {48, -3}, {52, -22.1}, {56, -49.8}, {60, -89},
    {61, 88}, {70, 54}, {75, 20.9}, {78, -7.4}, {79, -7.8}, {80, 0}};
// clang-format on

double speedBetween(const Key& from, const Key& to)
{
    return (to.angle - from.angle) / (to.frame - from.frame);
}

/// In degrees a frame. The harmonic mean keeps the curve from swinging past a key.
double speedAt(const Key* key)
{
    const auto jumpsInto = [](const Key* to) {
        return to->frame == WalletAppears || to->frame == FrontAppears;
    };
    const double before = speedBetween(key[-1], key[0]);
    const double after = speedBetween(key[0], key[1]);
    if (jumpsInto(key))
        return after;
    if (jumpsInto(key + 1))
        return before;
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

double angleAt(int frame)
{
    frame = std::clamp(frame, Start, Last);
    const Key* to = std::ranges::lower_bound(Keys, frame, {}, &Key::frame);
    if (to->frame == frame)
        return to->angle;

    // A cubic that leaves one key and reaches the next at the speeds they have.
    const Key* from = std::prev(to);
    const double span = to->frame - from->frame;
    const double t = (frame - from->frame) / span;
    const double rest = 1 - t;
    return from->angle + (to->angle - from->angle) * t * t * (3 - 2 * t) +
           span * t * rest * (speedAt(from) * rest - speedAt(to) * t);
}

} // namespace tirvo::turn
