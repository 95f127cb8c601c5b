#include "device/desktop/DeviceId.h"
#include "device/desktop/FolderStorage.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tirvo {
namespace {

class Folder : public testing::Test, public Clock
{
protected:
    QDateTime now() const override { return {QDate(2031, 5, 4), QTime(3, 2, 1, 500)}; }

    QTemporaryDir disk;
    FolderStorage storage{disk.filePath("deep/home"), *this};
};

TEST_F(Folder, FilesAreReplacedStampedByTheClockAndKeptFromOtherUsers)
{
    EXPECT_EQ(storage.modified("QV/a/b"), std::nullopt);
    ASSERT_TRUE(storage.write("QV/a/b", "a longer text"));
    ASSERT_TRUE(storage.write("QV/a/b", "short"));

    EXPECT_EQ(storage.read("QV/a/b"), "short");
    EXPECT_EQ(storage.modified("QV/a/b"), now());
    EXPECT_EQ(storage.read("QV/a"), std::nullopt);
    EXPECT_FALSE(storage.write("QV/a/b/c", "under a file"));
    int entries = 0;
    for (QDirIterator all(disk.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
         all.hasNext(); ++entries)
        EXPECT_EQ(all.nextFileInfo().permissions() & 0x77, 0) << qPrintable(all.filePath());
    EXPECT_EQ(entries, 5);
}

TEST_F(Folder, AWriteThatRunsOutOfRoomLeavesTheOldFile)
{
    storage.write("card", "good");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);

    const bool written = storage.write("card", QByteArray(1000, 'x'));

    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read("card"), "good");
}

TEST_F(Folder, AKillInMidWriteLeavesTheOldFile)
{
    storage.write("card", "good");
    // Passing the file size limit kills a process in the middle of its write.
    const auto writeUntilKilled = [&] {
        const rlimit noCore{0, 0};
        const rlimit tight{100, 100};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &tight);
        storage.write("card", QByteArray(1000, 'x'));
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(storage.read("card"), "good");
}

TEST_F(Folder, AReadOnlyFolderKeepsTheOldFile)
{
    storage.write("card", "good");
    const auto writeInVain = [&] {
        // Nothing is read-only to root.
        constexpr uid_t Nobody = 65534;
        for (const char* path : {"", "deep", "deep/home"})
            chmod(qPrintable(disk.filePath(path)), 0555);
        chmod(qPrintable(disk.filePath("deep/home/card")), 0666);
        const bool limited = geteuid() != 0 || setuid(Nobody) == 0;
        _exit(limited && !storage.write("card", "new") && storage.read("card") == "good" ? 0 : 1);
    };
    EXPECT_EXIT(writeInVain(), testing::ExitedWithCode(0), "");
    for (const char* path : {"", "deep", "deep/home"})
        chmod(qPrintable(disk.filePath(path)), 0700);
}

TEST_F(Folder, AnythingAtAPathIsThereUntilItIsRemoved)
{
    storage.write("file", "");
    storage.write("unreadable", "1");
    chmod(qPrintable(disk.filePath("deep/home/unreadable")), 0);
    storage.write("folder/inside", "1");
    QFile::link(disk.filePath("deep/home/nowhere"), disk.filePath("deep/home/link"));

    EXPECT_FALSE(storage.exists("nowhere"));
    for (const char* path : {"file", "unreadable", "folder", "link"}) {
        EXPECT_TRUE(storage.exists(path)) << path;
        storage.remove(path);
        EXPECT_FALSE(storage.exists(path)) << path;
    }
}

TEST_F(Folder, NoPathLeadsOutOrNamesTheWhole)
{
    FolderStorage outside(disk.filePath("deep"), *this);
    outside.write("secret", "kept");
    storage.write("QV/file", "kept");

    for (const QString& path : QStringList{"../secret", "QV/../../secret", "", ".", "QV/..",
                                           disk.filePath("deep/secret")}) {
        EXPECT_EQ(storage.read(path), std::nullopt) << qPrintable(path);
        EXPECT_FALSE(storage.write(path, "lost")) << qPrintable(path);
        storage.remove(path);
    }

    EXPECT_EQ(outside.read("secret"), "kept");
    EXPECT_EQ(storage.read("QV/file"), "kept");
}

TEST_F(Folder, TheDeviceIdOutlivesTheAppsFolderAndMendsItself)
{
    const QString id = deviceId(storage);
    storage.write("QV/Caches/card.cache", "x");
    storage.remove("QV");

    EXPECT_EQ(storage.read("QV/Caches/card.cache"), std::nullopt);
    EXPECT_EQ(deviceId(storage), id);

    storage.write("device-id", "junk");
    EXPECT_EQ(deviceId(storage).size(), 16);
    EXPECT_NE(deviceId(storage), id);
}

} // namespace
} // namespace tirvo
