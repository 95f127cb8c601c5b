#pragma once

#include "display/Ticker.h"

#include <vector>

namespace tirvo {

/// Answers that a phone gives a moment later: on the next frame, or when they are waited for.
class Errands
{
public:
    explicit Errands(Ticker& ticker) : m_nextFrame(ticker) {}

    void add(Action errand)
    {
        m_waiting.push_back(std::move(errand));
        if (!m_nextFrame.running())
            m_nextFrame.after(0, [this] { run(); });
    }

    void run()
    {
        m_nextFrame.stop();
        for (const Action& errand : std::exchange(m_waiting, {}))
            errand();
    }

    bool waiting() const { return !m_waiting.empty(); }

private:
    Timer m_nextFrame;
    std::vector<Action> m_waiting;
};

} // namespace tirvo
