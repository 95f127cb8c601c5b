#pragma once

#include "core/Marker.h"
#include "device/Storage.h"
#include "device/System.h"

#include <QHash>
#include <QSet>

namespace tirvo {

/// The folder that holds everything the app stores.
inline const QString PREFIX = "QV";

/// The two texts of a cache file.
struct CachePair
{
    QString first;
    QString second;
};

/// The server's last replies, kept as small text files, and the rule for what under the storage
/// folder still counts.
class Caches
{
public:
    static constexpr int CACHETIME = 60; ///< seconds for which a file counts as fresh

    Caches(Storage& storage, const Clock& clock);

    void SAVECACHE(const QString& name, const QString& text);
    void SAVECACHE(const QString& name, const CachePair& pair);
    void DELCACHE(const QString& name);

    // A file that cannot be read, or is not of its form, counts as missing.
    std::optional<QString> read(const QString& name) const;
    std::optional<CachePair> readPair(const QString& name) const;
    bool fresh(const QString& name) const;

    // Any file under the storage folder. One stored before the last fresh start counts as missing.
    std::optional<QByteArray> readFile(const QString& filename) const;
    bool hasFile(const QString& filename) const;
    bool writeFile(const QString& filename, const QByteArray& bytes);
    void removeFile(const QString& filename);
    /// Whether a file is missing, or older than the server's `timestamp` in seconds.
    bool FILEMODCHK(const QString& filename, double timestamp) const;

    /// From now on nothing stored so far counts, as if it had been deleted, and nothing asked for
    /// so far is to be stored: for a log-out, a log-in and a sign-up, which must leave nothing of
    /// the last member in sight even where storage fails to delete it. The clock plays no part:
    /// a file counts again only once it has been written anew. One that cannot be listed whole,
    /// or written down, is owed: each start erases the folder again until one has been.
    void startAfresh();
    /// Moves on at every fresh start.
    int era() const { return m_era; }
    /// Deletes the whole storage folder, pictures and all, once it counts for nothing.
    void eraseAll();

private:
    std::optional<QDateTime> modified(const QString& filename) const;
    std::optional<qint64> secondModified(const QString& filename) const;

    /// A file as the last fresh start found it.
    struct Listed
    {
        qint64 time; ///< in milliseconds
        std::optional<quint64> identity;
    };

    void readStale();
    void takeOldFreshStart();
    /// Every file that the storage folder holds now.
    void markAllStale();
    /// One file under the storage folder, as it is now.
    void list(const QString& file);
    bool writeStale();
    /// Writes the list, and owes the fresh start where it cannot.
    void storeStale();

    Storage& m_storage;
    const Clock& m_clock;
    /// What the storage folder held at the last fresh start.
    QHash<QString, Listed> m_stale;
    /// Every file stored before the last fresh start counts as missing, as the disk could not say
    /// which there were: the list may not be stored, and only the files written since count.
    bool m_everything = false;
    QSet<QString> m_written;
    /// The fresh start could not be written down: each start erases the folder until it has been.
    Marker m_eraseOwed;
    int m_era = 0;
};

} // namespace tirvo
