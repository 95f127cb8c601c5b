#pragma once

#include "device/Storage.h"
#include "display/Lifetime.h"

namespace tirvo {

/// Storage in front of a phone's folder that breaks as phones do: it fills up or turns read-only,
/// or the phone stops the app in the middle of its work. Its writes, renames, removals and tidying
/// are counted together, from 1.
class FaultyStorage : public Storage
{
public:
    /// What fails: everything, as in a store that has turned read-only; only removals and renames,
    /// as where something is in the way; or only writes, as on a full disk, where what needs no new
    /// room still goes through.
    enum class Failing { Everything, Removals, Writes };

    explicit FaultyStorage(Storage& folder) : m_folder(folder) {}

    /// From the `nth` on, what `failing` says fails.
    void failFrom(int nth, Failing failing = Failing::Everything);
    /// The folder turns read-only: nothing in it can be written, removed or renamed, nor can the
    /// folder itself be removed, while what lies beside it is untouched. "" unlocks it again.
    void lock(const QString& folder) { m_locked = folder; }
    /// Like a file system that makes inode numbers up as it goes, it tells no file's identity.
    void hideIdentities() { m_identities = false; }
    /// At the `nth` the app is stopped: that one and all that follow do nothing, and `stopped`
    /// runs, to cut off the rest of the phone too.
    void stopAt(int nth, Action stopped);
    bool stopped() const { return m_stopped; }
    /// The writes and removals asked for so far.
    int steps() const { return m_steps; }

    std::optional<QByteArray> read(const QString& path) const override
    {
        return m_folder.read(path);
    }
    bool write(const QString& path, const QByteArray& bytes) override;
    std::optional<QDateTime> modified(const QString& path) const override
    {
        return m_folder.modified(path);
    }
    std::optional<quint64> identity(const QString& path) const override
    {
        return m_identities ? m_folder.identity(path) : std::nullopt;
    }
    bool exists(const QString& path) const override { return m_folder.exists(path); }
    void remove(const QString& path) override;
    bool rename(const QString& from, const QString& to) override;
    QStringList files(const QString& folder) const override { return m_folder.files(folder); }
    void tidy(const QString& path) override;

private:
    enum class Kind { Write, Removal };
    /// Counts one more; whether it may go through.
    bool step(Kind kind);
    bool locked(const QString& path) const;

    Storage& m_folder;
    int m_steps = 0;
    std::optional<int> m_failingFrom;
    Failing m_failing = Failing::Everything;
    std::optional<int> m_stoppingAt;
    Action m_stop;
    bool m_stopped = false;
    QString m_locked;
    bool m_identities = true;
};

} // namespace tirvo
