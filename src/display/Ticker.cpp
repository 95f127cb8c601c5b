/*
 * Moves a frame clock from one due frame straight to the next and fires the timers due at each
 * stop. A started timer enters the ticker's map under a new, higher id and takes itself out when
 * it stops. Due times are kept in thousandths of a frame and rounded up to whole frames only for
 * comparing.
 */
#include "display/Ticker.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace tirvo {
namespace {

constexpr qint64 WholeFrame = 1000;

// Milliseconds times frames per second is already thousandths of a frame: 50 ms gives 3000, three
// frames. Zero is raised to one frame.
qint64 spanOf(int milliseconds)
{
    return std::max(WholeFrame, qint64(milliseconds) * Ticker::FramesPerSecond);
}

} // namespace

void Ticker::advance(qint64 frames)
{
    Q_ASSERT(!m_ticking);
    const QScopedValueRollback ticking(m_ticking, true);
    const qint64 end = m_frame + frames;
    while (m_frame < end) {
        // The lower bound moves the clock on even when a timer is overdue.
        m_frame = std::clamp(nextDue().value_or(end), m_frame + 1, end);
        fireDue();
    }
}

std::optional<qint64> Ticker::nextDue() const
{
    std::optional<qint64> next;
    for (const auto& [id, timer] : m_running)
        next = std::min(timer->dueFrame(), next.value_or(timer->dueFrame()));
    return next;
}

void Ticker::fireDue()
{
    // An action may start, stop or destroy any timer, so each is looked up afresh.
    for (auto entry = m_running.begin(); entry != m_running.end();) {
        const auto [id, timer] = *entry;
        if (timer->dueFrame() <= m_frame)
            timer->expire();
        entry = m_running.upper_bound(id);
    }
}

void Timer::after(int milliseconds, Action action)
{
    stop();
    // The rouse action may advance the clock, so the due time is worked out after it.
    if (!m_ticker.m_ticking)
        fire(m_ticker.m_rouse);
    m_action = std::move(action);
    m_due = m_ticker.m_frame * WholeFrame + spanOf(milliseconds);
    m_period.reset();
    m_id = ++m_ticker.m_starts;
    m_ticker.m_running[m_id] = this;
}

void Timer::every(int milliseconds, Action action)
{
    after(milliseconds, std::move(action));
    m_period = spanOf(milliseconds);
}

void Timer::stop()
{
    m_ticker.m_running.erase(m_id);
    m_id = 0;
}

qint64 Timer::dueFrame() const
{
    // Rounds up: a due time of 1500 fires on frame 2.
    return (m_due + WholeFrame - 1) / WholeFrame;
}

void Timer::expire()
{
    // Rescheduled or stopped before the action runs, so that the action can itself restart or stop
    // this timer.
    if (m_period)
        m_due += *m_period;
    else
        stop();
    fire(m_action);
}

} // namespace tirvo
