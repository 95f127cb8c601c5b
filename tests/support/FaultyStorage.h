#pragma once

#include "device/Storage.h"
#include "display/Lifetime.h"

#include <map>

namespace tirvo {

/// Storage in front of a phone's folder that breaks as phones do: it fills up or turns read-only,
/// its card fails now and then, or the phone stops the app in the middle of its work. Its writes,
/// renames, removals and tidying are counted together, from 1, as its steps.
class FaultyStorage : public Storage
{
public:
    /// What fails: everything, as in a store that has turned read-only; only removals and renames,
    /// as where something is in the way; or only writes, as on a full disk, where what needs no new
    /// room still goes through.
    enum class Failing { Everything, Removals, Writes };

    explicit FaultyStorage(Storage& folder) : m_folder(folder) {}

    /// From the `nth` step on, what `failing` says fails.
    void failFrom(int nth, Failing failing = Failing::Everything);
    /// Every call, a question or a step, is counted too, from 1: from the `nth` on, `count` of them
    /// fail, or all that follow. A question that fails tells nothing: its answer is unknown, a
    /// time or an identity is missing, and a listing gives nothing.
    void failCalls(int nth, std::optional<int> count = std::nullopt);
    /// Questions about this name fail, as at a place of the card that cannot be read: the first
    /// `count` of them, or all.
    void failOn(const QString& path, std::optional<int> count = std::nullopt);
    /// The calls so far.
    int calls() const { return m_calls; }
    /// The folder turns read-only: nothing in it can be written, removed or renamed, nor can the
    /// folder itself be removed, while what lies beside it is untouched. "" unlocks it again.
    void lock(const QString& folder) { m_locked = folder; }
    /// Like a file system that makes inode numbers up as it goes, it tells no file's identity.
    void hideIdentities() { m_identities = Identities::Hidden; }
    /// Like a disk that gives the number it has just freed to the next file it makes: every file
    /// at a place has the same identity.
    void reuseIdentities() { m_identities = Identities::ByPlace; }
    /// At the `nth` step the app is stopped: that one and all that follow do nothing, and
    /// `stopped` runs, to cut off the rest of the phone too.
    void stopAt(int nth, Action stopped);
    bool stopped() const { return m_stopped; }
    /// The writes and removals asked for so far.
    int steps() const { return m_steps; }

    Contents contents(const QString& path) const override;
    bool write(const QString& path, const QByteArray& bytes) override;
    std::optional<QDateTime> modified(const QString& path) const override;
    std::optional<quint64> identity(const QString& path) const override;
    Presence presence(const QString& path) const override;
    void remove(const QString& path) override;
    bool rename(const QString& from, const QString& to) override;
    Listing files(const QString& folder) const override;
    void tidy(const QString& path) override;

private:
    enum class Kind { Write, Removal };
    enum class Identities { Kept, Hidden, ByPlace };
    /// Counts one more; whether it may go through.
    bool step(Kind kind);
    /// Counts one more call; whether the card answers it.
    bool answers() const;
    /// Counts one more call, a question about this name; whether the card answers it.
    bool answers(const QString& path) const;
    bool locked(const QString& path) const;

    Storage& m_folder;
    int m_steps = 0;
    std::optional<int> m_failingFrom;
    Failing m_failing = Failing::Everything;
    mutable int m_calls = 0;
    std::optional<int> m_callsFailingFrom;
    std::optional<int> m_failingCalls;
    /// How many more calls fail on each name: nothing for all.
    mutable std::map<QString, std::optional<int>> m_badNames;
    std::optional<int> m_stoppingAt;
    Action m_stop;
    bool m_stopped = false;
    QString m_locked;
    Identities m_identities = Identities::Kept;
};

} // namespace tirvo
