/*
 * Runs work on a one-thread pool, then queues its `done` to the thread of `m_appThread`, which
 * alone touches the waiting list.
 */
#include "display/Worker.h"

namespace tirvo {

Worker::Worker()
{
    m_pool.setMaxThreadCount(1);
}

Worker::~Worker()
{
    // Drops work not yet begun, then waits for the running piece, which still uses this object.
    m_pool.clear();
    m_pool.waitForDone();
}

void Worker::start(Action work, Action done)
{
    const auto entry = m_waiting.insert(m_waiting.end(), std::move(done));
    const auto finish = [this, entry] {
        const Action action = std::move(*entry);
        m_waiting.erase(entry);
        action();
    };
    m_pool.start([this, work = std::move(work), finish] {
        work();
        QMetaObject::invokeMethod(&m_appThread, finish, Qt::QueuedConnection);
    });
}

} // namespace tirvo
