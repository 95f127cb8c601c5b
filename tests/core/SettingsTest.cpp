#include "core/Settings.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

auto readWith(const QString& name, const QString& value)
{
    QProcessEnvironment environment;
    environment.insert(name, value);
    return Settings::read(environment);
}

TEST(Settings, TheTilesFollowTheServer)
{
    const auto settings = std::get<Settings>(readWith("TIRVO_SERVER", "http://127.0.0.1:81/app"));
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
        EXPECT_TRUE(complaint && complaint->line.startsWith(name + ' ')) << qPrintable(value);
    }
}

} // namespace
} // namespace tirvo
