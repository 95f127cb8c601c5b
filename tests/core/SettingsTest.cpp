/*
 * Checks how settings are read from environment variables: a usable value gives `Settings`, a bad
 * one a `Complaint` whose line starts with the variable's name. The tests of the home folder use
 * real folders, permissions and links, and also make sure that reading the settings creates
 * nothing.
 */
#include "core/Settings.h"
#include "support/Printers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace tirvo {
namespace {

// The environment holds this one variable and nothing from the process running the tests, so a
// complaint can only concern the value given here.
auto readWith(const QString& name, const QString& value)
{
    QProcessEnvironment environment;
    environment.insert(name, value);
    return Settings::read(environment);
}

TEST(Settings, TheTilesFollowTheServer)
{
    const auto settings = std::get<Settings>(readWith("TIRVO_SERVER", "http://127.0.0.1:81/app"));
    // The missing slash is added, so paths can be appended directly. The tiles address is built
    // from the result when none is set.
    EXPECT_EQ(settings.SERVERPATH, "http://127.0.0.1:81/app/");
    EXPECT_EQ(settings.tiles, "http://127.0.0.1:81/app/Tiles/{z}/{x}/{y}.png");
}

TEST(Settings, ABadOneIsNamed)
{
    const std::pair<QString, QString> cases[] = {
        {"TIRVO_SERVER", "http://shop.test/"},
        {"TIRVO_SERVER", "http://127.0.0.1.shop.test/"},
        {"TIRVO_SERVER", "file:///etc/"},
        {"TIRVO_HOME", "/dev/null"},
        {"TIRVO_HOME", "/proc"},
        {"TIRVO_HOME", "/proc/tirvo/home"},
        {"TIRVO_TABLES", "abcdefghij,ABCDEFGHIJ"},
        {"TIRVO_TABLES", "aacdefghij,ABCDEFGHIJ,abcdefghij,ABCDEFGHIJ,abcdefghijklmnopqrst"},
        {"TIRVO_TILES", "https://tiles.test/{z}/{x}.png"},
        {"TIRVO_DIRECTIONS", "maps"},
        {"TIRVO_STAFF_FIELDS", "1|2|3"},
        {"TIRVO_SANDBOX", "yes"},
        {"TIRVO_SANDBOX_ID", "0123456789ABCDEF"},
    };
    for (const auto& [name, value] : cases) {
        const auto result = readWith(name, value);
        const auto* complaint = std::get_if<Settings::Complaint>(&result);
        // The space after the name matters: without it a complaint about TIRVO_SANDBOX_ID would
        // also pass for one about TIRVO_SANDBOX.
        EXPECT_TRUE(complaint && complaint->line.startsWith(name + ' ')) << qPrintable(value);
    }
}

TEST(Settings, AHomeMustBeOneThatCanBeWritten)
{
    const QTemporaryDir disk;
    const QString kept = disk.filePath("kept");
    ASSERT_TRUE(QDir().mkdir(kept));
    // The folder can be read and entered but not written, so neither it nor a new folder inside it
    // will do.
    QFile::setPermissions(kept, QFile::ReadOwner | QFile::ExeOwner);
    // Nothing is read-only to root.
    const bool limited = geteuid() != 0;
    for (const QString& home : {kept, kept + "/tirvo"}) {
        const auto result = readWith("TIRVO_HOME", home);
        EXPECT_EQ(std::holds_alternative<Settings::Complaint>(result), limited) << qPrintable(home);
    }
    // A missing home is fine, even two levels deep, as long as the nearest folder that exists can
    // be written.
    for (const QString& home : {disk.path(), disk.filePath("deep/tirvo")}) {
        EXPECT_TRUE(std::holds_alternative<Settings>(readWith("TIRVO_HOME", home)));
        EXPECT_FALSE(QFileInfo::exists(disk.filePath("deep"))) << "nothing is made yet";
    }
    // Hidden entries are listed too, so a file left over from trying to write would be found.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"kept"});
    // Write permission returns before `disk` removes its tree at the end of the test.
    QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Settings, AHomeThroughALinkMustLeadToAFolder)
{
    const QTemporaryDir disk;
    ASSERT_TRUE(QDir().mkdir(disk.filePath("real")));
    // The second link points to a name that does not exist. `QFileInfo::exists` follows links and
    // calls it missing, so a search for the nearest existing parent could pass over it and wrongly
    // settle on the writable `disk`.
    for (const auto& [link, target] : {std::pair("toFolder", "real"), {"toNowhere", "nowhere"}})
        ASSERT_TRUE(QFile::link(disk.filePath(target), disk.filePath(link)));
    // A folder cannot be made where a link stands, so nothing could ever be written there.
    const std::pair<QString, bool> homes[] = {
        {"toFolder", true},         {"toFolder/tirvo", true},        {"toNowhere", false},
        {"toNowhere/tirvo", false}, {"toNowhere/deep/tirvo", false},
    };
    for (const auto& [home, good] : homes) {
        const auto result = readWith("TIRVO_HOME", disk.filePath(home));
        const auto* complaint = std::get_if<Settings::Complaint>(&result);
        // An empty string stands for no complaint, so one comparison covers both outcomes and also
        // checks the full wording.
        EXPECT_EQ(complaint ? complaint->line : "",
                  good ? "" : "TIRVO_HOME must be a folder that can be written.")
            << qPrintable(home);
    }
    // The target of the broken link must not have been created along the way.
    EXPECT_FALSE(QFileInfo::exists(disk.filePath("nowhere")));
}

} // namespace
} // namespace tirvo
