/*
 * Holds a home folder for one process by an exclusive `flock` on a file in it, which also records
 * that process's number. `holdHome` takes the lock before it reads or makes the device id, so two
 * apps that start together on a new home can't each make one. The hold lasts as long as the
 * `HomeLock` that owns the open file.
 */
#include "device/desktop/HomeLock.h"

#include "device/desktop/DeviceId.h"
#include "device/desktop/FolderStorage.h"
#include "device/desktop/PlainServices.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace tirvo {
namespace {

/// Beside the device id.
constexpr char Name[] = "in-use";

/// The process that the file names, read while its holder may still be writing it.
QString holderIn(int file)
{
    char text[32] = {};
    const ssize_t got = pread(file, text, sizeof text - 1, 0);
    bool number = false;
    // A failed read gives -1, taken here as no text, which ends as "another process".
    const qint64 process =
        QByteArray(text, std::max<ssize_t>(got, 0)).trimmed().toLongLong(&number);
    return number && process > 0 ? "process " + QString::number(process) : "another process";
}

} // namespace

std::variant<HomeLock, QString> HomeLock::take(const QString& home)
{
    const QString unusable = "TIRVO_HOME must be a folder that can be written.";
    if (!FolderStorage::makeFolder(home))
        return unusable;
    const QByteArray path = QFile::encodeName(home + u'/' + Name);
    // Opened without `O_TRUNC`, which would wipe the holder's number before the lock is even
    // tried.
    const int file = open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        return unusable;
    while (flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        const QString line =
            errno == EWOULDBLOCK ? "TIRVO_HOME is in use by " + holderIn(file) + '.' : unusable;
        close(file);
        return line;
    }
    // The file is emptied first, as 678 written over 12345 would leave a stray 5 that stops the
    // number from being read.
    const QByteArray process = QByteArray::number(qint64(getpid())) + '\n';
    // Should this fail, the hold counts all the same: only its holder cannot be named.
    if (ftruncate(file, 0) == 0)
        std::ignore = pwrite(file, process.constData(), size_t(process.size()), 0);
    return HomeLock(file);
}

std::variant<HeldHome, QString> holdHome(const QString& home)
{
    auto lock = HomeLock::take(home);
    if (auto* held = std::get_if<HomeLock>(&lock)) {
        const WallClock clock;
        FolderStorage storage(home, clock);
        if (const auto id = deviceId(storage))
            return HeldHome{std::move(*held), *id};
        return UnreadableDeviceId;
    }
    return std::get<QString>(lock);
}

// The -1 left behind keeps the moved-from object's destructor from closing the file, which would
// end the hold.
HomeLock::HomeLock(HomeLock&& other) noexcept : m_handle(std::exchange(other.m_handle, -1)) {}

HomeLock::~HomeLock()
{
    if (m_handle >= 0)
        close(m_handle);
}

} // namespace tirvo
