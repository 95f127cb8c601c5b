#pragma once

#include "display/Lifetime.h"

#include <QObject>
#include <QThreadPool>

#include <list>
#include <optional>

namespace tirvo {

/// Does slow work, such as decoding pictures, off the app thread, one piece after another. Results
/// come back on the app thread, unless the worker is gone by then.
class Worker
{
public:
    Worker();
    ~Worker();

    /// `work` must touch nothing but what it holds by value.
    template <typename Work, typename Done>
    void run(Work work, Done done)
    {
        const auto result = std::make_shared<std::optional<decltype(work())>>();
        start([result, work = std::move(work)] { result->emplace(work()); },
              [result, done = std::move(done)] { done(std::move(**result)); });
    }

    bool busy() const { return !m_waiting.empty(); }

private:
    void start(Action work, Action done);

    std::list<Action> m_waiting;
    QObject m_appThread;
    QThreadPool m_pool;
};

} // namespace tirvo
