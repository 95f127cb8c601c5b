#pragma once

#include "device/Storage.h"
#include "device/System.h"

#include <sys/stat.h>

namespace tirvo {

/// Storage in a folder of the disk, which is made at the first write. Files are stamped with the
/// clock's time, so that their age can be told by the same clock.
class FolderStorage : public Storage
{
public:
    FolderStorage(const QString& folder, const Clock& clock);

    /// Makes a folder, and those on the way to it, for the user alone.
    static bool makeFolder(const QString& place);

    Contents contents(const QString& path) const override;
    bool write(const QString& path, const QByteArray& bytes) override;
    std::optional<QDateTime> modified(const QString& path) const override;
    /// The file's inode, which its place gets anew at each write, as the new file is made while
    /// the old one is still there. Nothing on a file system that makes its inode numbers up as it
    /// goes, where a file that was never written could come back with another.
    std::optional<quint64> identity(const QString& path) const override;
    Presence presence(const QString& path) const override;
    void remove(const QString& path) override;
    bool rename(const QString& from, const QString& to) override;
    Listing files(const QString& folder) const override;
    void tidy(const QString& path) override;

private:
    struct Place;
    enum class Making { Nothing, Folders };

    /// Nothing, with `errno` saying why, for a path that names no place.
    std::optional<Place> placeOf(const QString& path, Making making = Making::Nothing) const;
    std::optional<struct stat> fileStatus(const QString& path) const;

    QString m_folder;
    const Clock& m_clock;
};

} // namespace tirvo
