/*
 * Passes each call on to the real folder unless a scripted fault stops it. Every call is counted
 * by `answers`; those that change something then go through `step` and `locked`, in that order. A
 * call that the card fails is therefore no step, while one refused by a lock still is. Questions
 * skip `step`, so they are answered even after the app has been stopped.
 */
#include "support/FaultyStorage.h"

namespace tirvo {

void FaultyStorage::failFrom(int nth, Failing failing)
{
    m_failingFrom = nth;
    m_failing = failing;
}

void FaultyStorage::failCalls(int nth, std::optional<int> count)
{
    m_callsFailingFrom = nth;
    m_failingCalls = count;
}

void FaultyStorage::failOn(const QString& path, std::optional<int> count)
{
    m_badNames[path] = count;
}

void FaultyStorage::stopAt(int nth, Action stopped)
{
    // Compared with the steps since the storage was made: after five steps, `stopAt(3)` never
    // takes effect.
    m_stoppingAt = nth;
    m_stop = std::move(stopped);
}

Contents FaultyStorage::contents(const QString& path) const
{
    return answers(path) ? m_folder.contents(path) : Contents{Presence::Unknown, {}};
}

bool FaultyStorage::write(const QString& path, const QByteArray& bytes)
{
    return answers() && step(Kind::Write) && !locked(path) && m_folder.write(path, bytes);
}

std::optional<QDateTime> FaultyStorage::modified(const QString& path) const
{
    return answers(path) ? m_folder.modified(path) : std::nullopt;
}

std::optional<quint64> FaultyStorage::identity(const QString& path) const
{
    if (!answers(path) || m_identities == Identities::Hidden)
        return std::nullopt;
    const auto identity = m_folder.identity(path);
    // The hash of the path stands in for the identity, so a file replaced at the same path seems
    // to be the same one. A file without an identity still has none.
    return identity && m_identities == Identities::ByPlace ? std::optional(quint64(qHash(path)))
                                                           : identity;
}

Presence FaultyStorage::presence(const QString& path) const
{
    return answers(path) ? m_folder.presence(path) : Presence::Unknown;
}

void FaultyStorage::remove(const QString& path)
{
    if (answers() && step(Kind::Removal) && !locked(path))
        m_folder.remove(path);
}

bool FaultyStorage::rename(const QString& from, const QString& to)
{
    // One step, of the removal kind, so it goes through when only writes fail. Both ends must lie
    // outside the locked folder.
    return answers() && step(Kind::Removal) && !locked(from) && !locked(to) &&
           m_folder.rename(from, to);
}

Listing FaultyStorage::files(const QString& folder) const
{
    return answers(folder) ? m_folder.files(folder) : Listing{{}, false};
}

void FaultyStorage::tidy(const QString& path)
{
    if (answers() && step(Kind::Removal) && !locked(path))
        m_folder.tidy(path);
}

bool FaultyStorage::step(Kind kind)
{
    ++m_steps;
    if (!m_stopped && m_steps == m_stoppingAt) {
        // Set before the action runs, so that any step the action causes is refused too.
        m_stopped = true;
        fire(m_stop);
    }
    // The last comparison pairs the kinds: `Writes` fails a write and `Removals` fails a removal,
    // but neither fails the other.
    const bool failing = m_failingFrom && m_steps >= *m_failingFrom &&
                         (m_failing == Failing::Everything ||
                          (m_failing == Failing::Writes) == (kind == Kind::Write));
    return !m_stopped && !failing;
}

bool FaultyStorage::answers() const
{
    ++m_calls;
    // With `failCalls(3, 2)`, calls 3 and 4 fail and call 5 is answered again.
    return !m_callsFailingFrom || m_calls < *m_callsFailingFrom ||
           (m_failingCalls && m_calls >= *m_callsFailingFrom + *m_failingCalls);
}

bool FaultyStorage::answers(const QString& path) const
{
    // Asked first, so that a question about a bad name counts as a call too.
    const bool answered = answers();
    const auto left = m_badNames.find(path);
    // A count that has run down to 0 lets the name be read again; an empty one isn't equal to 0
    // and fails for good.
    if (left == m_badNames.end() || left->second == 0)
        return answered;
    if (left->second)
        --*left->second;
    return false;
}

bool FaultyStorage::locked(const QString& path) const
{
    // The slash keeps a neighbour out: locking "a" covers "a" and "a/b", but not "ab".
    return !m_locked.isEmpty() && (path == m_locked || path.startsWith(m_locked + u'/'));
}

} // namespace tirvo
