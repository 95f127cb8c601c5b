#include "support/FaultyStorage.h"

namespace tirvo {

void FaultyStorage::failFrom(int nth, Failing failing)
{
    m_failingFrom = nth;
    m_failing = failing;
}

void FaultyStorage::stopAt(int nth, Action stopped)
{
    m_stoppingAt = nth;
    m_stop = std::move(stopped);
}

bool FaultyStorage::write(const QString& path, const QByteArray& bytes)
{
    return step(false) && m_folder.write(path, bytes);
}

void FaultyStorage::remove(const QString& path)
{
    if (step(true))
        m_folder.remove(path);
}

bool FaultyStorage::step(bool removal)
{
    ++m_steps;
    if (!m_stopped && m_steps == m_stoppingAt) {
        m_stopped = true;
        fire(m_stop);
    }
    const bool failing =
        m_failingFrom && m_steps >= *m_failingFrom && (removal || m_failing == Failing::Everything);
    return !m_stopped && !failing;
}

} // namespace tirvo
