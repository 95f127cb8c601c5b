#include "device/desktop/FolderStorage.h"

#include <QDir>
#include <QSaveFile>

namespace tirvo {
namespace {

constexpr qint64 LargestFile = 128 << 20;
constexpr QFile::Permissions OwnFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions OwnFolder = OwnFile | QFile::ExeOwner;

bool makeFolder(const QString& place)
{
    const QFileInfo folder(place);
    if (folder.exists())
        return folder.isDir();
    return makeFolder(folder.absolutePath()) && QDir().mkdir(place, OwnFolder);
}

} // namespace

FolderStorage::FolderStorage(const QString& folder, const Clock& clock)
    : m_folder(QDir(folder).absolutePath()), m_clock(clock)
{}

std::optional<QByteArray> FolderStorage::read(const QString& path) const
{
    const auto place = placeOf(path);
    if (!place || !QFileInfo(*place).isFile())
        return std::nullopt;
    QFile file(*place);
    if (file.size() > LargestFile || !file.open(QFile::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

bool FolderStorage::write(const QString& path, const QByteArray& bytes)
{
    const auto place = placeOf(path);
    if (!place || !makeFolder(QFileInfo(*place).absolutePath()))
        return false;
    QSaveFile file(*place);
    return file.open(QFile::WriteOnly | QFile::Unbuffered) && file.setPermissions(OwnFile) &&
           file.write(bytes) == bytes.size() && file.flush() &&
           file.setFileTime(m_clock.now(), QFile::FileModificationTime) && file.commit();
}

std::optional<QDateTime> FolderStorage::modified(const QString& path) const
{
    const QFileInfo file(placeOf(path).value_or(QString()));
    return file.isFile() ? std::optional(file.lastModified()) : std::nullopt;
}

bool FolderStorage::exists(const QString& path) const
{
    const auto place = placeOf(path);
    return place && (QFileInfo::exists(*place) || QFileInfo(*place).isSymLink());
}

void FolderStorage::remove(const QString& path)
{
    const auto place = placeOf(path);
    if (place && !QFile::remove(*place) && !QFileInfo(*place).isSymLink())
        QDir(*place).removeRecursively();
}

std::optional<QString> FolderStorage::placeOf(const QString& path) const
{
    const QStringList steps = path.split(u'/', Qt::SkipEmptyParts);
    if (steps.isEmpty() || steps.contains(".") || steps.contains("..") || path.startsWith(u'/') ||
        path.contains(QChar::Null))
        return std::nullopt;
    return m_folder + u'/' + steps.join(u'/');
}

} // namespace tirvo
