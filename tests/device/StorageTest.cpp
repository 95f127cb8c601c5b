/*
 * Runs the folder storage on a real temporary disk and checks that a write either replaces a file
 * completely or leaves the old one, that paths and links cannot lead out of the folder, and that
 * an unreadable thing is told apart from an absent one. Failures are real ones, brought about by
 * process limits, file modes and signals. Steps that would spoil the test process run in a child
 * through EXPECT_EXIT, after which the parent looks at the same disk. The last tests cover the
 * device id kept in that storage.
 */
#include "device/desktop/DeviceId.h"
#include "device/desktop/FolderStorage.h"
#include "support/FaultyStorage.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tirvo {
namespace {

class Folder : public testing::Test, public Clock
{
protected:
    // The clock stands still, so two writes in one test carry the same time and cannot be told
    // apart by it.
    QDateTime now() const override { return {QDate(2031, 5, 4), QTime(3, 2, 1, 500)}; }

    // Declared before storage, because members are built in this order and destroyed in reverse:
    // the folder exists before the storage and outlasts it.
    QTemporaryDir disk;
    FolderStorage storage{disk.filePath("deep/home"), *this};
};

TEST_F(Folder, FilesAreReplacedStampedByTheClockAndKeptFromOtherUsers)
{
    EXPECT_EQ(storage.modified("QV/a/b"), std::nullopt);
    EXPECT_EQ(storage.identity("QV/a/b"), std::nullopt);
    // The longer text goes first, so that a write over the old bytes without cutting them off
    // would show in the read below.
    ASSERT_TRUE(storage.write("QV/a/b", "a longer text"));
    const auto first = storage.identity("QV/a/b");
    ASSERT_TRUE(storage.write("QV/a/b", "short"));

    EXPECT_EQ(storage.read("QV/a/b"), "short");
    EXPECT_EQ(storage.modified("QV/a/b"), now());
    EXPECT_TRUE(first && storage.identity("QV/a/b") && first != storage.identity("QV/a/b"))
        << "a write at the same time is still another file";
    EXPECT_EQ(storage.read("QV/a"), std::nullopt);
    // A file stands where the path needs a folder, so the write has to fail without harming that
    // file.
    EXPECT_FALSE(storage.write("QV/a/b/c", "under a file"));
    int entries = 0;
    // In Qt's permission bits 0x77 covers group and others. The five entries are deep, home, QV, a
    // and b, so a temporary file left by either write or by the refused one would make a sixth.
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
    // Only the soft limit drops to 100 bytes. The hard one stays, since an ordinary process could
    // not raise it again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // With the signal ignored, passing the limit makes the system call fail instead of ending the
    // process.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);

    const bool written = storage.write("card", QByteArray(1000, 'x'));

    // The limit holds for the whole process, so it is lifted before any check may have to write a
    // report.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read("card"), "good");
}

/// Out of handles, the folder cannot be opened at all, or is listed only in part: what could not
/// be looked at is unknown, never absent.
TEST_F(Folder, WhatCouldNotBeLookedAtIsUnknownAndAListingCutShortSaysSo)
{
    storage.write("QV/Caches/card.cache", "1");
    storage.write("QV/CachesImg/Profile/pf.img", "2");
    const Listing all = storage.files("QV");
    EXPECT_TRUE(all.whole);
    EXPECT_EQ(all.files.size(), 2);
    EXPECT_EQ(storage.presence("QV/none"), Presence::Absent);
    EXPECT_EQ(storage.contents("QV/none").presence, Presence::Absent);
    // A folder that is not there has nothing left unlisted, so its empty listing counts as whole.
    EXPECT_TRUE(storage.files("none").whole);

    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    // dup() returns the lowest free descriptor, which is closed again at once. The limit is one
    // above the highest number allowed: if lowest is 5, a limit of 5 allows no new handle, and 5 +
    // 3 allows at most three.
    const int lowest = dup(STDIN_FILENO);
    close(lowest);
    for (int spare = 0; spare < 4; ++spare) {
        SCOPED_TRACE(spare);
        const rlimit tight{rlim_t(lowest + spare), usual.rlim_max};
        setrlimit(RLIMIT_NOFILE, &tight);
        // The answers are collected under the tight limit and checked after it is lifted, so that
        // the checks themselves do not run short of handles.
        const Listing some = storage.files("QV");
        const Presence there = storage.presence("QV/none");
        const Presence read = storage.contents("QV/Caches/card.cache").presence;
        setrlimit(RLIMIT_NOFILE, &usual);
        EXPECT_FALSE(some.whole);
        EXPECT_LT(some.files.size(), 2);
        // With a handle to spare these two questions may be answered after all, so their result is
        // fixed just for the case of none.
        if (spare == 0) {
            EXPECT_EQ(there, Presence::Unknown);
            EXPECT_EQ(read, Presence::Unknown);
        }
    }
}

TEST_F(Folder, AKillInMidWriteLeavesTheOldFile)
{
    storage.write("card", "good");
    // Passing the file size limit kills a process in the middle of its write.
    const auto writeUntilKilled = [&] {
        // The default action of this signal also dumps core, which a limit of zero prevents.
        const rlimit noCore{0, 0};
        // The hard limit drops too, which is fine here because the process that sets it is not
        // meant to survive.
        const rlimit tight{100, 100};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &tight);
        storage.write("card", QByteArray(1000, 'x'));
    };
    // The statement runs in a child process, so neither the limits nor the kill reach this one.
    // The parent then reads what the child left on disk.
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(storage.read("card"), "good");
}

TEST_F(Folder, AReadOnlyFolderKeepsTheOldFile)
{
    storage.write("card", "good");
    const auto writeInVain = [&] {
        // Nothing is read-only to root.
        constexpr uid_t Nobody = 65534;
        // Without write permission on the folders, no name can be added, replaced or removed in
        // them. This comes before the change of user, since Nobody could not change modes that
        // belong to root.
        for (const char* path : {"", "deep", "deep/home"})
            chmod(qPrintable(disk.filePath(path)), 0555);
        // The file itself stays open to everyone, so a write straight into it would succeed and
        // turn the exit code to 1.
        chmod(qPrintable(disk.filePath("deep/home/card")), 0666);
        const bool limited = geteuid() != 0 || setuid(Nobody) == 0;
        _exit(limited && !storage.write("card", "new") && storage.read("card") == "good" ? 0 : 1);
    };
    EXPECT_EXIT(writeInVain(), testing::ExitedWithCode(0), "");
    // The child changed the modes on the shared disk. They are put back so that the temporary
    // folder can be deleted.
    for (const char* path : {"", "deep", "deep/home"})
        chmod(qPrintable(disk.filePath(path)), 0700);
}

TEST_F(Folder, AnythingAtAPathIsThereUntilItIsRemoved)
{
    storage.write("file", "");
    storage.write("unreadable", "1");
    // Mode 0 forbids reading the content, but the name can still be looked up in its folder, so
    // the file counts as present.
    chmod(qPrintable(disk.filePath("deep/home/unreadable")), 0);
    storage.write("folder/inside", "1");
    // The link's target does not exist. Presence is about the link itself, so a check that
    // followed it would wrongly find nothing.
    QFile::link(disk.filePath("deep/home/nowhere"), disk.filePath("deep/home/link"));

    EXPECT_EQ(storage.presence("nowhere"), Presence::Absent);
    for (const char* path : {"file", "unreadable", "folder", "link"}) {
        EXPECT_EQ(storage.presence(path), Presence::Present) << path;
        storage.remove(path);
        EXPECT_EQ(storage.presence(path), Presence::Absent) << path;
    }
}

TEST_F(Folder, NoPathLeadsOutOrNamesTheWhole)
{
    // This second storage has the parent folder as its root, so its secret is exactly what
    // ../secret would reach from the tested one.
    FolderStorage outside(disk.filePath("deep"), *this);
    outside.write("secret", "kept");
    storage.write("QV/file", "kept");

    // The first two climb out, the next three name the storage folder itself, and the last is
    // absolute. A removal that accepted QV/.. would take QV/file with it, which the final check
    // would show.
    for (const QString& path : QStringList{"../secret", "QV/../../secret", "", ".", "QV/..",
                                           disk.filePath("deep/secret")}) {
        EXPECT_EQ(storage.read(path), std::nullopt) << qPrintable(path);
        EXPECT_FALSE(storage.write(path, "lost")) << qPrintable(path);
        storage.remove(path);
    }

    EXPECT_EQ(outside.read("secret"), "kept");
    EXPECT_EQ(storage.read("QV/file"), "kept");
}

/// A file outside the folder, with its own mode and time.
void makeKept(const QString& path)
{
    QFile file(path);
    // The flush has to come before the time is set. Bytes still buffered would otherwise be
    // written on closing and stamp the file anew.
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write("kept") == 4 && file.flush());
    ASSERT_TRUE(file.setFileTime({QDate(2020, 1, 2), QTime(3, 4, 5)}, QFile::FileModificationTime));
    chmod(qPrintable(path), 0640);
}

// Content, mode and time are compared separately, so that a write, a chmod or a new time stamp
// that went through a link is noticed even if the others are unchanged.
void expectKept(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::ReadOnly)) << qPrintable(path);
    EXPECT_EQ(file.readAll(), "kept") << qPrintable(path);
    struct stat status
    {
    };
    stat(qPrintable(path), &status);
    EXPECT_EQ(status.st_mode & 0777, 0640) << qPrintable(path);
    EXPECT_EQ(file.fileTime(QFile::FileModificationTime),
              QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
}

TEST_F(Folder, ALinkIsReplacedOrRefusedNeverFollowed)
{
    const QString secret = disk.filePath("secret");
    const QString elsewhere = disk.filePath("elsewhere");
    makeKept(secret);
    ASSERT_TRUE(QDir().mkpath(elsewhere + "/Caches"));
    makeKept(elsewhere + "/Caches/card.cache");

    // A link in the way of a file is replaced; one on the way to it makes the path name nothing.
    const std::tuple<QString, QString, QString> links[] = {
        {"note", secret, "note"},
        {"QV/Caches", elsewhere + "/Caches", "QV/Caches/card.cache"},
        {"QV", elsewhere, "QV/Caches/card.cache"},
    };
    for (const auto& [link, target, file] : links) {
        SCOPED_TRACE(qPrintable(link));
        // For note the link is the file itself and gets replaced. For QV/Caches the file lies
        // behind the link, so the same calls have to be refused.
        const bool replaced = link == file;
        // Written anew in each round, because a rename that succeeds takes it away.
        storage.write("mine", "1");
        QDir(disk.filePath("deep/home/QV")).removeRecursively();
        // When QV is itself to be the link, its name has to stay free.
        if (link != "QV")
            QDir().mkpath(disk.filePath("deep/home/QV"));
        const QString place = disk.filePath("deep/home/" + link);
        ASSERT_TRUE(QFile::link(target, place));

        EXPECT_EQ(storage.read(file), std::nullopt);
        EXPECT_EQ(storage.modified(file), std::nullopt);
        // The last name of a path is looked at without following it, so the link counts as
        // present. Behind a link there is nothing to find.
        EXPECT_EQ(storage.presence(file), replaced ? Presence::Present : Presence::Absent);
        EXPECT_EQ(storage.files(link).files, QStringList());
        EXPECT_TRUE(storage.files(link).whole) << "a link holds nothing";
        EXPECT_EQ(storage.rename("mine", file), replaced);
        EXPECT_EQ(storage.write(file, "new"), replaced);
        storage.tidy(file);
        // Where the link is on the way, this must not delete card.cache in the target folder. The
        // checks after the loop would find it gone.
        storage.remove(file);
        EXPECT_EQ(storage.presence(file), Presence::Absent);
        storage.remove(link);
        EXPECT_FALSE(QFileInfo(place).isSymLink()) << "the link itself is removed";
    }

    expectKept(secret);
    expectKept(elsewhere + "/Caches/card.cache");
    // A new file beside card.cache would mean that a write or rename had gone through a link.
    EXPECT_EQ(QDir(elsewhere + "/Caches").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"card.cache"});
}

TEST_F(Folder, ALinkSlippedInOnTheWayIsRefusedToo)
{
    const QString elsewhere = disk.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    makeKept(elsewhere + "/card.cache");
    ASSERT_TRUE(storage.write("QV/Caches/card.cache", "mine"));
    const QByteArray folder = QFile::encodeName(disk.filePath("deep/home/QV"));
    // The link lies beside the real Caches folder, ready to trade names with it.
    ASSERT_TRUE(QFile::link(elsewhere, disk.filePath("deep/home/QV/away")));
    const auto swap = [&] {
        // The exchange is atomic, so Caches is at any moment either the real folder or the link,
        // and never missing because of the swap.
        return renameat2(AT_FDCWD, folder + "/Caches", AT_FDCWD, folder + "/away",
                         RENAME_EXCHANGE) == 0;
    };
    // This first call only finds out whether the exchange works. It leaves the link in the
    // folder's place, which does no harm since the thread keeps swapping.
    if (!swap())
        GTEST_SKIP() << "this file system cannot swap two names";

    // Every step of a path is checked, and a link may take the folder's place right after.
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        while (!done)
            swap();
    });
    // The results are ignored, because each call may succeed or be refused depending on where the
    // swap stands. No check may return from within this loop: destroying a thread that is not
    // joined ends the process.
    for (int round = 0; round < 3000; ++round) {
        storage.write("QV/Caches/card.cache", "mine");
        storage.read("QV/Caches/card.cache");
        storage.tidy("QV/Caches/card.cache");
        storage.remove("QV/Caches/card.cache");
    }
    // Set before the join, which would otherwise wait forever.
    done = true;
    swapper.join();

    expectKept(elsewhere + "/card.cache");
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"card.cache"});
}

TEST_F(Folder, ARemovalLeavesWhatItCannotRemoveAsItWas)
{
    constexpr uid_t Nobody = 65534;
    const QString secret = disk.filePath("secret");
    makeKept(secret);
    // An unusual mode that a removal would alter if it changed permissions through the link. The
    // last check looks for that.
    chmod(qPrintable(secret), 0400);
    storage.write("QV/a", "1");
    QFile::link(secret, disk.filePath("deep/home/QV/link"));
    // The temporary folder is private to its owner, so Nobody needs these modes to get as far as
    // QV.
    for (const char* path : {"", "deep", "deep/home"})
        chmod(qPrintable(disk.filePath(path)), 0755);
    // A read-only QV keeps its entries from being unlinked.
    chmod(qPrintable(disk.filePath("deep/home/QV")), 0555);
    const auto removeInVain = [&] {
        // Nothing is read-only to root, and only the owner may change a mode.
        if (geteuid() == 0 &&
            (chown(qPrintable(secret), Nobody, Nobody) != 0 || setuid(Nobody) != 0))
            _exit(1);
        storage.remove("QV");
        _exit(storage.presence("QV/link") == Presence::Present ? 0 : 1);
    };
    EXPECT_EXIT(removeInVain(), testing::ExitedWithCode(0), "");
    chmod(qPrintable(disk.filePath("deep/home/QV")), 0700);

    struct stat status
    {
    };
    stat(qPrintable(secret), &status);
    EXPECT_EQ(status.st_mode & 0777, 0400);
}

TEST_F(Folder, TheDeviceIdOutlivesTheAppsFolderAndMendsItself)
{
    const auto id = deviceId(storage);
    ASSERT_TRUE(id);
    storage.write("QV/Caches/card.cache", "x");
    // The id lies beside QV and not in it, so removing the app's folder leaves it alone.
    storage.remove("QV");

    EXPECT_EQ(storage.read("QV/Caches/card.cache"), std::nullopt);
    EXPECT_EQ(deviceId(storage), id);

    // This can be read but is no valid id, so a new one of 16 characters takes its place. The old
    // one cannot be recovered.
    storage.write("device-id", "junk");
    EXPECT_EQ(deviceId(storage).value_or("").size(), 16);
    EXPECT_NE(deviceId(storage), id);
}

/// The server knows the member by it: one that is there but cannot be read is never replaced, and
/// a new one counts only once it is kept.
TEST_F(Folder, TheDeviceIdIsMadeOnlyWhereThereIsNone)
{
    const QString id = deviceId(storage).value_or("");
    FaultyStorage failing(storage);
    failing.failCalls(1, 1);
    EXPECT_EQ(deviceId(failing), std::nullopt) << "a read that fails once";
    // Read past the failing wrapper, to see that the failed read did not lead to a new id on disk.
    EXPECT_EQ(storage.read("device-id"), id.toLatin1());
    EXPECT_EQ(deviceId(failing), id) << "and the next one";

    storage.remove("device-id");
    // Something is there, though not a file that could be read. That has to count as an unreadable
    // id, not as a missing one.
    ASSERT_TRUE(QDir().mkpath(disk.filePath("deep/home/device-id")));
    EXPECT_EQ(deviceId(storage), std::nullopt) << "a folder at its name";
    EXPECT_EQ(storage.presence("device-id"), Presence::Present);

    storage.remove("device-id");
    // Reads still work here, so the id is known to be missing and a new one is attempted. As it
    // cannot be kept, it is not handed out either.
    failing.failFrom(1, FaultyStorage::Failing::Writes);
    EXPECT_EQ(deviceId(failing), std::nullopt) << "no room for a new one";
    EXPECT_EQ(storage.presence("device-id"), Presence::Absent);
}

} // namespace
} // namespace tirvo
