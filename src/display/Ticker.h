#pragma once

#include "display/Lifetime.h"

#include <QtGlobal>

#include <map>
#include <optional>

namespace tirvo {

class Timer;

/// The app's one clock. It counts frames, sixty to the second, and moves only when it is told to.
class Ticker
{
public:
    static constexpr int FramesPerSecond = 60;

    qint64 frame() const { return m_frame; }
    qint64 milliseconds() const { return m_frame * 1000 / FramesPerSecond; }

    /// Moves on, firing the timers that fall due.
    void advance(qint64 frames);
    /// The next frame on which a timer fires.
    std::optional<qint64> nextDue() const;
    /// Runs before a timer starts outside a tick: the moment to catch up with time slept through.
    void onRouse(Action action) { m_rouse = std::move(action); }

private:
    friend class Timer;

    void fireDue();

    std::map<quint64, Timer*> m_running; ///< by order of starting
    quint64 m_starts = 0;
    qint64 m_frame = 0;
    bool m_ticking = false;
    Action m_rouse;
};

/// Runs an action later, once or again and again, at most once a frame. Starting it replaces what
/// it held, and it stops when it is destroyed.
class Timer
{
public:
    explicit Timer(Ticker& ticker) : m_ticker(ticker) {}
    ~Timer() { stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    void after(int milliseconds, Action action);
    void every(int milliseconds, Action action);
    void everyFrame(Action action) { every(0, std::move(action)); }
    void stop();
    bool running() const { return m_id != 0; }

private:
    friend class Ticker;

    qint64 dueFrame() const;
    void expire();

    Ticker& m_ticker;
    Action m_action;
    quint64 m_id = 0;
    qint64 m_due = 0; ///< in thousandths of a frame, so that periods don't drift
    std::optional<qint64> m_period;
};

} // namespace tirvo
