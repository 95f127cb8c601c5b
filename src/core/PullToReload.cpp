/*
 * Turns the distance a list has been pulled into spokes on the spinner, or into a reload. The rule
 * is asked for on each call, so its measures may change between calls.
 */
#include "core/PullToReload.h"

#include "core/Metrics.h"
#include "core/Network.h"

#include <cmath>

namespace tirvo {

PullRule PullRule::ofList(const Metrics& m, double threshold)
{
    return {.origin = m.menuTop(),
            .unit = m.H / 8 * m.MUL,
            .threshold = threshold,
            .holdAt = m.top() + 200 * m.MUL};
}

void PullToReload::show() const
{
    const PullRule rule = m_rule();
    const double distance = m_list.y() - rule.spinnerOrigin.value_or(rule.origin);
    // A pull to the threshold shows all the spokes: with unit 200 and threshold 60, a distance of
    // 120 gives exactly `Spokes`.
    const double spokesPerUnit = LoadAnim::Spokes * 100 / rule.threshold;
    const double spokes = distance / rule.spinnerUnit.value_or(rule.unit) * spokesPerUnit;
    m_network.ReloadShow(int(std::floor(spokes)));
}

bool PullToReload::trigger() const
{
    const PullRule rule = m_rule();
    // A pull of exactly the threshold does not reload yet.
    if ((m_list.y() - rule.origin) * 100 <= rule.threshold * rule.unit)
        return false;
    m_list.animate({.y = rule.holdAt}, backOut(30));
    m_network.ReloadPlay();
    return true;
}

} // namespace tirvo
