#include "device/desktop/FolderStorage.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace tirvo {
namespace {

constexpr qint64 LargestFile = 128 << 20;
constexpr mode_t OwnFile = S_IRUSR | S_IWUSR;
constexpr mode_t OwnFolder = OwnFile | S_IXUSR;
/// A write goes to a new file beside its own, which takes its place at the end. Its name is the
/// other's behind a dot, this mark and six letters or digits, which no one else would choose.
constexpr char WriteMark[] = ".tirvo-";
constexpr int TagLength = 6;

QByteArray native(const QString& place)
{
    return QFile::encodeName(place);
}

/// A folder or file kept open, which no link slipped in at its name afterwards can change.
class Held
{
public:
    explicit Held(int handle = -1) : m_handle(handle) {}
    Held(Held&& other) noexcept : m_handle(std::exchange(other.m_handle, -1)) {}
    Held& operator=(Held&& other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held()
    {
        if (m_handle >= 0)
            close(m_handle);
    }

    explicit operator bool() const { return m_handle >= 0; }
    int operator*() const { return m_handle; }
    /// Closes it now, and says whether all that was written went well.
    bool closed() { return close(std::exchange(m_handle, -1)) == 0; }

private:
    int m_handle;
};

/// The folder of that name inside `folder`, never through a link.
Held folderIn(int folder, const char* name)
{
    return Held(openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// What an error says of the name it was met at: only a name that holds nothing, or names no file
/// as it leads through a link or a file, is absent.
Presence missingBy(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP ? Presence::Absent
                                                                 : Presence::Unknown;
}

/// What is at a name itself, links not followed.
std::optional<struct stat> statusIn(int folder, const char* name)
{
    struct stat status
    {
    };
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

/// The names in a folder, but "." and "..".
struct Names
{
    std::vector<QByteArray> names;
    bool whole = false; ///< false where the disk cut the listing short
};

Names namesIn(int folder)
{
    Names found;
    const int reading = dup(folder);
    DIR* listing = reading >= 0 ? fdopendir(reading) : nullptr;
    if (!listing) {
        if (reading >= 0)
            close(reading);
        return found;
    }
    // The copy shares the folder's place in its listing, which an earlier listing left at the end.
    rewinddir(listing);
    // The end of the listing and a failure both give nothing; only a failure tells why.
    errno = 0;
    while (const dirent* entry = readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            found.names.push_back(name);
        errno = 0;
    }
    found.whole = errno == 0;
    closedir(listing);
    return found;
}

/// Never follows a link, and leaves alone the mode of whatever it cannot delete.
void removeIn(int folder, const char* name)
{
    if (const Held inside = folderIn(folder, name)) {
        for (const QByteArray& entry : namesIn(*inside).names)
            removeIn(*inside, entry.constData());
        unlinkat(folder, name, AT_REMOVEDIR);
    } else {
        unlinkat(folder, name, 0);
    }
}

/// A name that went meanwhile, or became a link, holds nothing; one that could not be looked at
/// may hold anything.
void listIn(int folder, const QString& prefix, Listing& found)
{
    const Names names = namesIn(folder);
    found.whole = found.whole && names.whole;
    for (const QByteArray& name : names.names) {
        const auto status = statusIn(folder, name.constData());
        const QString path = prefix + QFile::decodeName(name);
        if (!status) {
            found.whole = found.whole && missingBy(errno) == Presence::Absent;
        } else if (S_ISREG(status->st_mode)) {
            found.files += path;
        } else if (S_ISDIR(status->st_mode)) {
            if (const Held inside = folderIn(folder, name.constData()))
                listIn(*inside, path + u'/', found);
            else
                found.whole = found.whole && missingBy(errno) == Presence::Absent;
        }
    }
}

QByteArray randomTag()
{
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray tag;
    for (int letter = 0; letter < TagLength; ++letter)
        tag += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
    return tag;
}

bool writeAll(int file, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno != EINTR)
            return false;
        done += std::max<ssize_t>(written, 0);
    }
    return true;
}

bool stamp(int file, const QDateTime& time)
{
    const qint64 milliseconds = time.toMSecsSinceEpoch();
    const timespec times[] = {{0, UTIME_OMIT},
                              {time_t(milliseconds / 1000), long(milliseconds % 1000) * 1'000'000}};
    return futimens(file, times) == 0;
}

/// Whether the file system keeps a file's inode number for as long as the file: FAT and exFAT,
/// and most file systems in user space, make one up each time they load it.
bool keepsInodes(int folder)
{
#ifdef __linux__
    struct statfs system
    {
    };
    if (fstatfs(folder, &system) != 0)
        return false;
    for (const auto madeUp : {MSDOS_SUPER_MAGIC, EXFAT_SUPER_MAGIC, FUSE_SUPER_MAGIC}) {
        if (system.f_type == madeUp)
            return false;
    }
#endif
    return true;
}

} // namespace

/// A place in the folder: the folder that holds it, kept open, and its name there.
struct FolderStorage::Place
{
    Held folder;
    QByteArray name;
};

bool FolderStorage::makeFolder(const QString& place)
{
    const QFileInfo folder(place);
    if (folder.exists())
        return folder.isDir();
    return makeFolder(folder.absolutePath()) && mkdir(native(place).constData(), OwnFolder) == 0;
}

FolderStorage::FolderStorage(const QString& folder, const Clock& clock)
    : m_folder(QDir(folder).absolutePath()), m_clock(clock)
{}

Contents FolderStorage::contents(const QString& path) const
{
    const auto place = placeOf(path);
    if (!place)
        return {missingBy(errno), {}};
    // Not held up by a pipe that stands at its place.
    const Held file(openat(*place->folder, place->name.constData(),
                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file)
        return {missingBy(errno), {}};
    struct stat status
    {
    };
    if (fstat(*file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > LargestFile)
        return {Presence::Unknown, {}};
    QByteArray bytes;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(*file, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || bytes.size() + got > LargestFile)
            return {Presence::Unknown, {}};
        if (got == 0)
            return {Presence::Present, bytes};
        bytes.append(chunk, got);
    }
}

/// The bytes go to a new file beside the old one, which is put in its place once they are all on
/// the disk: whatever is at the place, a link too, is replaced, never written through.
bool FolderStorage::write(const QString& path, const QByteArray& bytes)
{
    const auto place = placeOf(path, Making::Folders);
    if (!place)
        return false;
    const int folder = *place->folder;
    QByteArray temporary;
    Held file;
    for (int tries = 0; tries < 10 && !file; ++tries) {
        temporary = '.' + place->name + WriteMark + randomTag();
        file = Held(openat(folder, temporary.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, OwnFile));
        if (!file && errno != EEXIST)
            return false;
    }
    if (!file)
        return false;
    bool written = fchmod(*file, OwnFile) == 0 && writeAll(*file, bytes) && fsync(*file) == 0 &&
                   stamp(*file, m_clock.now());
    written = file.closed() && written;
    if (written && renameat(folder, temporary.constData(), folder, place->name.constData()) == 0) {
        // So that the new name is on the disk too, not only the bytes.
        fsync(folder);
        return true;
    }
    unlinkat(folder, temporary.constData(), 0);
    return false;
}

std::optional<QDateTime> FolderStorage::modified(const QString& path) const
{
    const auto status = fileStatus(path);
    if (!status)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(status->st_mtim.tv_sec) * 1000 +
                                          status->st_mtim.tv_nsec / 1'000'000);
}

std::optional<quint64> FolderStorage::identity(const QString& path) const
{
    const auto place = placeOf(path);
    const auto status = place ? statusIn(*place->folder, place->name.constData()) : std::nullopt;
    if (!status || !S_ISREG(status->st_mode) || !keepsInodes(*place->folder))
        return std::nullopt;
    return quint64(status->st_ino);
}

Presence FolderStorage::presence(const QString& path) const
{
    const auto place = placeOf(path);
    if (!place || !statusIn(*place->folder, place->name.constData()))
        return missingBy(errno);
    return Presence::Present;
}

void FolderStorage::remove(const QString& path)
{
    if (const auto place = placeOf(path))
        removeIn(*place->folder, place->name.constData());
}

bool FolderStorage::rename(const QString& from, const QString& to)
{
    const auto source = placeOf(from);
    const auto target = placeOf(to);
    if (!source || !target || !statusIn(*source->folder, source->name.constData()) ||
        renameat(*source->folder, source->name.constData(), *target->folder,
                 target->name.constData()) != 0)
        return false;
    fsync(*target->folder);
    return true;
}

Listing FolderStorage::files(const QString& folder) const
{
    Listing found;
    const auto place = placeOf(folder);
    const Held inside = place ? folderIn(*place->folder, place->name.constData()) : Held();
    if (inside)
        listIn(*inside, {}, found);
    else
        found.whole = missingBy(errno) == Presence::Absent;
    return found;
}

void FolderStorage::tidy(const QString& path)
{
    const auto place = placeOf(path);
    if (!place)
        return;
    const QRegularExpression leftover(
        QString("\\A\\.%1%2[A-Za-z0-9]{%3}\\z")
            .arg(QRegularExpression::escape(QFile::decodeName(place->name)),
                 QRegularExpression::escape(WriteMark))
            .arg(TagLength));
    for (const QByteArray& name : namesIn(*place->folder).names) {
        const auto status = statusIn(*place->folder, name.constData());
        if (status && !S_ISDIR(status->st_mode) &&
            leftover.match(QFile::decodeName(name)).hasMatch())
            unlinkat(*place->folder, name.constData(), 0);
    }
}

/// Nothing for a path that leads out of the folder, or through a link in it. Each step is taken
/// from the folder before it, held open, so that a link put in a step's place meanwhile is refused
/// too.
std::optional<FolderStorage::Place> FolderStorage::placeOf(const QString& path, Making making) const
{
    const auto refused = [](int error) {
        errno = error;
        return std::nullopt;
    };
    const QStringList steps = path.split(u'/', Qt::SkipEmptyParts);
    if (steps.isEmpty() || steps.contains(".") || steps.contains("..") || path.startsWith(u'/') ||
        path.contains(QChar::Null))
        return refused(ENOENT);
    if (making == Making::Folders && !makeFolder(m_folder))
        return refused(errno);
    Held folder(open(native(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const QString& step : steps.first(steps.size() - 1)) {
        if (!folder)
            return refused(errno);
        const QByteArray name = QFile::encodeName(step);
        Held inside = folderIn(*folder, name.constData());
        if (!inside && errno == ENOENT && making == Making::Folders &&
            mkdirat(*folder, name.constData(), OwnFolder) == 0)
            inside = folderIn(*folder, name.constData());
        const int error = errno;
        folder = std::move(inside);
        errno = error;
    }
    if (!folder)
        return refused(errno);
    return Place{std::move(folder), QFile::encodeName(steps.last())};
}

/// A regular file's, links not followed.
std::optional<struct stat> FolderStorage::fileStatus(const QString& path) const
{
    const auto place = placeOf(path);
    const auto status = place ? statusIn(*place->folder, place->name.constData()) : std::nullopt;
    return status && S_ISREG(status->st_mode) ? status : std::nullopt;
}

} // namespace tirvo
