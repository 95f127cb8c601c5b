/*
 * Turns elapsed real time into a frame number and advances the ticker to it from a single-shot
 * alarm. With nothing due, the alarm stays unset until the ticker rouses it.
 */
#include "display/Pacer.h"

#include <algorithm>

namespace tirvo {

Pacer::Pacer(Ticker& ticker) : m_ticker(ticker), m_firstFrame(ticker.frame())
{
    m_time.start();
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    m_alarm.callOnTimeout([this] { tick(); });
    m_ticker.onRouse([this] { rouse(); });
    wakeAt(m_firstFrame + 1);
}

Pacer::~Pacer()
{
    m_ticker.onRouse({});
}

qint64 Pacer::framesBehind() const
{
    return m_firstFrame + m_time.elapsed() * Ticker::FramesPerSecond / 1000 - m_ticker.frame();
}

void Pacer::rouse()
{
    // Somebody is in the middle of their work, so only frames on which nothing fires may pass.
    qint64 quiet = framesBehind();
    // With frame 100 reached and 105 due, at most 4 frames pass.
    if (const auto due = m_ticker.nextDue())
        quiet = std::min(quiet, *due - m_ticker.frame() - 1);
    m_ticker.advance(quiet);
    wakeAt(m_ticker.frame() + 1);
}

void Pacer::tick()
{
    m_ticker.advance(framesBehind());
    if (const auto due = m_ticker.nextDue())
        wakeAt(*due);
}

void Pacer::wakeAt(qint64 frame)
{
    // The division rounds down, hence the extra millisecond: at 60 frames a second, frame 1 gives
    // 17, while 16 would still count as frame 0.
    const qint64 moment = (frame - m_firstFrame) * 1000 / Ticker::FramesPerSecond + 1;
    m_alarm.start(int(std::max<qint64>(0, moment - m_time.elapsed())));
}

} // namespace tirvo
