/*
 * Runs the Monkey for thousands of steps from each of eight seeds and checks the app's rules after
 * each step. A hook on the shop counts the posts by mode and keeps track of whether the last word
 * on the account was a log-out. Comparing the counts before and after a step shows what that step
 * sent, and the files on the phone show whether a member's data was left behind.
 */
#include "stress/Monkey.h"
#include "app/AppRoot.h"
#include "app/ShopRoom.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>

namespace tirvo {
namespace {

/// TIRVO_MONKEY_STEPS asks for a longer run of each seed.
int stepCount()
{
    const int asked = qEnvironmentVariableIntValue("TIRVO_MONKEY_STEPS");
    return asked > 0 ? asked : 4000;
}

QJsonObject phoneFor(int seed)
{
    // The remainders mix the settings: seed 3 gives th-TH, Apple, no biometric and the small
    // screen, seed 1 th-TH, Generic, a passing biometric and the large one.
    return {{"language", seed % 2 ? "th-TH" : "en-US"},
            {"brand", seed % 3 ? "Generic" : "Apple"},
            {"biometric", seed % 4 == 1 ? "pass" : "none"},
            {"size", seed % 4 == 3 ? QJsonArray{720, 1440} : QJsonArray{1080, 2160}}};
}

/// The welcome animation belongs to nobody.
QStringList membersFiles(const QString& home)
{
    QStringList files;
    for (QDirIterator all(home + "/QV", QDir::Files, QDirIterator::Subdirectories);
         all.hasNext();) {
        // next() moves on to a file, and filePath() then names that same file.
        if (!all.next().endsWith("VID.ani"))
            files += all.filePath();
    }
    return files;
}

void expectTheCountToMatchTheLines(ScriptedApp& app)
{
    int packs = 0;
    for (const CartLine& line : app.root().shop().cart.CARTList()) {
        EXPECT_GE(line.q, 0);
        packs += line.q;
    }
    EXPECT_EQ(app.field("CARTamount"), packs);

    const Clip icon = app.clip("iconbasket");
    // The number is compared only when the icon stands at its resting place, such as 930 for a
    // width of 1080 at scale 1, and the cart is not empty.
    if (icon.visible() && icon.x() == app.field("W").toDouble() - 150 * icon.scaleX() &&
        packs > 0) {
        EXPECT_EQ(icon.text("t").text(), QString::number(packs));
    }
}

class MonkeyRun : public testing::TestWithParam<int>
{
};

TEST_P(MonkeyRun, BreaksNothing)
{
    Visit visit(phoneFor(GetParam()));
    visit.start();

    QMap<int, int> posts;
    bool loggedOut = false;
    visit.shop().onCorePost = [&](const Form& post, Form&) {
        const int mode = post["mode"].toInt();
        ++posts[mode];
        // Mode 2003 sets it, and it holds through other posts until 1001 or 1004 clears it: 2003,
        // 6500 leaves it true, a 1001 after that makes it false.
        loggedOut = mode == 2003 || (loggedOut && mode != 1001 && mode != 1004);
    };

    Monkey monkey(visit, GetParam());
    for (int step = 0; step < stepCount() && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        // A mode not posted yet counts as 0 on both sides of the comparison below.
        const QMap<int, int> before = posts;
        monkey.step();

        // Orders, stamps and redemptions go out once for a touch, and never without one.
        for (const int mode : {6500, 6100, 8001})
            EXPECT_LE(posts.value(mode) - before.value(mode), monkey.touched() ? 1 : 0) << mode;
        expectTheCountToMatchTheLines(visit.app());
        // A log-out that is owed, whether refused, lost or cut short, leaves nobody in.
        const bool owed = QFileInfo::exists(visit.home() + "/logout-owed");
        if (loggedOut || owed) {
            EXPECT_EQ(membersFiles(visit.home()), QStringList());
        }
        if (owed) {
            EXPECT_EQ(visit.app().field("INI"), 0);
        }
        if (monkey.touched()) {
            EXPECT_TRUE(showsNoNonsense(visit.app()));
        }
    }

    // Puts the totals into the test report, where a mode that was never reached is missing.
    for (const auto& [mode, count] : posts.asKeyValueRange())
        RecordProperty("mode" + std::to_string(mode), count);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Range(0, 8));

} // namespace
} // namespace tirvo
