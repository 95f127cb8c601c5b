#include "device/desktop/FolderStorage.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tirvo {
namespace {

constexpr qint64 LargestFile = 128 << 20;
constexpr mode_t OwnFile = S_IRUSR | S_IWUSR;
constexpr mode_t OwnFolder = OwnFile | S_IXUSR;
/// A write goes to a file of this many letters beside its own, which takes its place at the end.
constexpr int TagLength = 6;

QByteArray native(const QString& place)
{
    return QFile::encodeName(place);
}

/// What is at a place itself, links not followed.
std::optional<mode_t> kindAt(const QString& place)
{
    struct stat status
    {
    };
    if (lstat(native(place).constData(), &status) != 0)
        return std::nullopt;
    return status.st_mode & S_IFMT;
}

bool makeFolder(const QString& place)
{
    const QFileInfo folder(place);
    if (folder.exists())
        return folder.isDir();
    return makeFolder(folder.absolutePath()) && mkdir(native(place).constData(), OwnFolder) == 0;
}

/// Never follows a link, and leaves alone the mode of whatever it cannot delete.
void removeAt(const QString& place)
{
    if (kindAt(place) != S_IFDIR) {
        unlink(native(place).constData());
        return;
    }
    for (QDirIterator inside(place,
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
         inside.hasNext();)
        removeAt(inside.next());
    rmdir(native(place).constData());
}

QString randomTag()
{
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int letter = 0; letter < TagLength; ++letter)
        tag += QChar(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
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

} // namespace

FolderStorage::FolderStorage(const QString& folder, const Clock& clock)
    : m_folder(QDir(folder).absolutePath()), m_clock(clock)
{}

std::optional<QByteArray> FolderStorage::read(const QString& path) const
{
    const auto place = placeOf(path);
    if (!place || kindAt(*place) != S_IFREG)
        return std::nullopt;
    QFile file(*place);
    if (file.size() > LargestFile || !file.open(QFile::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

/// The bytes go to a new file beside the old one, which is put in its place once they are all on
/// the disk: whatever is at the place, a link too, is replaced, never written through.
bool FolderStorage::write(const QString& path, const QByteArray& bytes)
{
    const auto place = placeOf(path);
    if (!place || !makeFolder(QFileInfo(*place).absolutePath()))
        return false;
    QByteArray temporary;
    int file = -1;
    for (int tries = 0; tries < 10 && file < 0; ++tries) {
        temporary = native(*place + u'.' + randomTag());
        file = open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    OwnFile);
        if (file < 0 && errno != EEXIST)
            return false;
    }
    if (file < 0)
        return false;
    bool written = fchmod(file, OwnFile) == 0 && writeAll(file, bytes) && fsync(file) == 0 &&
                   stamp(file, m_clock.now());
    written = close(file) == 0 && written;
    if (written && std::rename(temporary.constData(), native(*place).constData()) == 0)
        return true;
    unlink(temporary.constData());
    return false;
}

std::optional<QDateTime> FolderStorage::modified(const QString& path) const
{
    const auto place = placeOf(path);
    if (!place || kindAt(*place) != S_IFREG)
        return std::nullopt;
    return QFileInfo(*place).lastModified();
}

std::optional<quint64> FolderStorage::identity(const QString& path) const
{
    const auto place = placeOf(path);
    struct stat status
    {
    };
    if (!place || lstat(native(*place).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return quint64(status.st_ino);
}

bool FolderStorage::exists(const QString& path) const
{
    const auto place = placeOf(path);
    return place && kindAt(*place).has_value();
}

void FolderStorage::remove(const QString& path)
{
    if (const auto place = placeOf(path))
        removeAt(*place);
}

bool FolderStorage::rename(const QString& from, const QString& to)
{
    const auto source = placeOf(from);
    const auto target = placeOf(to);
    return source && target && kindAt(*source) &&
           std::rename(native(*source).constData(), native(*target).constData()) == 0;
}

QStringList FolderStorage::files(const QString& folder) const
{
    const auto place = placeOf(folder);
    if (!place || kindAt(*place) != S_IFDIR)
        return {};
    const QDir top(*place);
    QStringList found;
    for (QDirIterator all(*place, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                          QDirIterator::Subdirectories);
         all.hasNext();)
        found += top.relativeFilePath(all.next());
    return found;
}

void FolderStorage::tidy(const QString& path)
{
    const auto place = placeOf(path);
    if (!place)
        return;
    const QFileInfo file(*place);
    const QRegularExpression leftover(QString("\\A%1\\.[A-Za-z0-9]{%2}\\z")
                                          .arg(QRegularExpression::escape(file.fileName()))
                                          .arg(TagLength));
    for (const QString& name :
         QDir(file.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (leftover.match(name).hasMatch())
            unlink(native(file.path() + u'/' + name).constData());
    }
}

/// Nothing for a path that leads out of the folder, or through a link in it.
std::optional<QString> FolderStorage::placeOf(const QString& path) const
{
    const QStringList steps = path.split(u'/', Qt::SkipEmptyParts);
    if (steps.isEmpty() || steps.contains(".") || steps.contains("..") || path.startsWith(u'/') ||
        path.contains(QChar::Null))
        return std::nullopt;
    QString place = m_folder;
    for (const QString& step : steps.first(steps.size() - 1)) {
        place += u'/' + step;
        if (kindAt(place) == S_IFLNK)
            return std::nullopt;
    }
    return place + u'/' + steps.last();
}

} // namespace tirvo
