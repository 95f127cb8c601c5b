#pragma once

#include "display/Ticker.h"

namespace tirvo {

/// How long the shopper is kept waiting for the server, counted on the app's clock. Every wait for
/// a reply, a picture or an upload has this one length.
class Patience
{
public:
    static constexpr int Milliseconds = 30'000;

    explicit Patience(Ticker& ticker) : m_timer(ticker) {}

    /// Starts again from now; `runOut` runs once it has run out.
    void start(Action runOut) { m_timer.after(Milliseconds, std::move(runOut)); }
    void stop() { m_timer.stop(); }
    bool running() const { return m_timer.running(); }

private:
    Timer m_timer;
};

} // namespace tirvo
