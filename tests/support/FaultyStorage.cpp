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
    return step(Kind::Write) && !locked(path) && m_folder.write(path, bytes);
}

void FaultyStorage::remove(const QString& path)
{
    if (step(Kind::Removal) && !locked(path))
        m_folder.remove(path);
}

bool FaultyStorage::rename(const QString& from, const QString& to)
{
    return step(Kind::Removal) && !locked(from) && !locked(to) && m_folder.rename(from, to);
}

void FaultyStorage::tidy(const QString& path)
{
    if (step(Kind::Removal) && !locked(path))
        m_folder.tidy(path);
}

bool FaultyStorage::step(Kind kind)
{
    ++m_steps;
    if (!m_stopped && m_steps == m_stoppingAt) {
        m_stopped = true;
        fire(m_stop);
    }
    const bool failing = m_failingFrom && m_steps >= *m_failingFrom &&
                         (m_failing == Failing::Everything ||
                          (m_failing == Failing::Writes) == (kind == Kind::Write));
    return !m_stopped && !failing;
}

bool FaultyStorage::locked(const QString& path) const
{
    return !m_locked.isEmpty() && (path == m_locked || path.startsWith(m_locked + u'/'));
}

} // namespace tirvo
