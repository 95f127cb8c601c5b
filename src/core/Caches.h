#pragma once

#include "device/Storage.h"
#include "device/System.h"

namespace tirvo {

/// The folder that holds everything the app stores.
inline const QString PREFIX = "QV";

/// The two texts of a cache file.
struct CachePair
{
    QString first;
    QString second;
};

/// The server's last replies, kept as small text files.
class Caches
{
public:
    static constexpr int CACHETIME = 60; ///< seconds for which a file counts as fresh

    Caches(Storage& storage, const Clock& clock) : m_storage(storage), m_clock(clock) {}

    void SAVECACHE(const QString& name, const QString& text);
    void SAVECACHE(const QString& name, const CachePair& pair);
    void DELCACHE(const QString& name);

    // A file that cannot be read, or is not of its form, counts as missing.
    std::optional<QString> read(const QString& name) const;
    std::optional<CachePair> readPair(const QString& name) const;
    bool fresh(const QString& name) const;

    /// Whether a file under the storage folder is missing, or older than the server's `timestamp`
    /// in seconds.
    bool FILEMODCHK(const QString& filename, double timestamp) const;
    void removeFile(const QString& filename);
    /// Deletes the whole storage folder, pictures and all.
    void eraseAll() { m_storage.remove(PREFIX); }

private:
    std::optional<qint64> secondModified(const QString& path) const;

    Storage& m_storage;
    const Clock& m_clock;
};

} // namespace tirvo
