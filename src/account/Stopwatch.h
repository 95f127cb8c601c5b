#pragma once

#include "display/Ticker.h"

namespace tirvo {

/// Times a press, to the frame.
class Stopwatch
{
public:
    explicit Stopwatch(Ticker& ticker) : m_ticker(ticker), timeMouset(ticker) {}

    void TimeMouseStart()
    {
        // The clock may be asleep until a timer starts, so it is read only afterwards.
        timeMouset.everyFrame([this] { timeMouse = m_ticker.milliseconds() - timeMouseD; });
        timeMouseD = m_ticker.milliseconds();
        timeMouse = 0;
    }

    void TimeMouseStop() { timeMouset.stop(); }

    qint64 timeMouse = 0; ///< milliseconds, as of the last tick

private:
    const Ticker& m_ticker;
    Timer timeMouset;
    qint64 timeMouseD = 0;
};

} // namespace tirvo
