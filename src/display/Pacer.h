#pragma once

#include "display/Ticker.h"

#include <QElapsedTimer>
#include <QTimer>

namespace tirvo {

/// Keeps a ticker in step with real time, and sleeps while nothing is due.
class Pacer
{
public:
    explicit Pacer(Ticker& ticker);
    ~Pacer();

private:
    qint64 framesBehind() const;
    void rouse();
    void tick();
    void wakeAt(qint64 frame);

    Ticker& m_ticker;
    QElapsedTimer m_time;
    qint64 m_firstFrame;
    QTimer m_alarm;
};

} // namespace tirvo
