#include "support/FaultyStorage.h"

namespace tirvo {

void FaultyStorage::stopAt(int nth, Action stopped)
{
    m_stoppingAt = nth;
    m_stop = std::move(stopped);
}

bool FaultyStorage::write(const QString& path, const QByteArray& bytes)
{
    return step() && m_folder.write(path, bytes);
}

void FaultyStorage::remove(const QString& path)
{
    if (step())
        m_folder.remove(path);
}

bool FaultyStorage::step()
{
    ++m_steps;
    if (!m_stopped && m_steps == m_stoppingAt) {
        m_stopped = true;
        fire(m_stop);
    }
    return !m_stopped && m_steps < m_failingFrom.value_or(m_steps + 1);
}

} // namespace tirvo
