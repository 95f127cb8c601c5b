#include "core/Ledger.h"
#include "device/desktop/FolderStorage.h"
#include "support/FaultyStorage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tirvo {
namespace {

constexpr int LifeFrames = Ledger::Life * Ticker::FramesPerSecond / 1000;

/// A ledger on a phone whose disk fills up once the app has started.
class LedgerTest : public testing::Test, public Clock
{
protected:
    QDateTime now() const override { return {QDate(2027, 3, 1), QTime(10, 0)}; }

    std::unique_ptr<Ledger> start()
    {
        auto ledger = std::make_unique<Ledger>(storage, ticker);
        storage.failFrom(storage.steps() + 1, FaultyStorage::Failing::Writes);
        return ledger;
    }

    QTemporaryDir disk;
    FolderStorage folder{disk.filePath("home"), *this};
    FaultyStorage storage{folder};
    Ticker ticker;
    QStringList happened;
};

/// The sender of a request whose life runs out hears so first: what it sends then keeps the
/// ledger from clearing, so the log-in that waits does not slip out before it.
TEST_F(LedgerTest, TheSenderOfAnExpiredEntryHearsBeforeAnyoneWaitingOnTheLedger)
{
    const auto ledger = start();
    std::optional<Ledger::Entry> sentThen;
    const Ledger::Entry order = ledger->enter([&] {
        happened += "order expired";
        sentThen = ledger->enter({});
    });
    ledger->whenClear([&] { happened += "log-in"; });
    ticker.advance(LifeFrames - 1);
    EXPECT_TRUE(ledger->onItsWay(order));
    ticker.advance(1);
    EXPECT_FALSE(ledger->onItsWay(order));
    EXPECT_EQ(happened, QStringList{"order expired"});
    ASSERT_TRUE(sentThen);
    ledger->leave(*sentThen);
    EXPECT_EQ(happened, (QStringList{"order expired", "log-in"}));
    EXPECT_TRUE(ledger->clear());
}

/// Waiters run in turn, each only while what it waits for holds: one that notes a request keeps
/// the next one back.
TEST_F(LedgerTest, EachWaiterRunsOnlyWhileTheLedgerIsClear)
{
    const auto ledger = start();
    const Ledger::Entry first = ledger->enter({});
    std::optional<Ledger::Entry> logOut;
    ledger->whenThisRunsHaveEnded([&] {
        happened += "log-out";
        logOut = ledger->enter({});
    });
    ledger->whenClear([&] { happened += "log-in"; });
    ledger->leave(first);
    EXPECT_EQ(happened, QStringList{"log-out"});
    ledger->leave(*logOut);
    ledger->leave(*logOut);
    EXPECT_EQ(happened, (QStringList{"log-out", "log-in"}));
}

/// On a full disk the note still outlives the app, as it takes only a new name: the next start
/// waits out the same life, for what it holds and only for that, while what it notes itself is
/// waited for as ever.
TEST_F(LedgerTest, ANoteOnAFullDiskOutlivesTheAppForOneLife)
{
    auto ledger = start();
    ledger->enter({});
    ledger.reset();

    ledger = start();
    EXPECT_FALSE(ledger->clear());
    ledger->whenThisRunsHaveEnded([&] { happened += "nothing of this run"; });
    ledger->whenClear([&] { happened += "clear"; });
    EXPECT_EQ(happened, QStringList{"nothing of this run"});
    ticker.advance(LifeFrames / 2);
    const Ledger::Entry own = ledger->enter({});
    ticker.advance(LifeFrames / 2);
    EXPECT_EQ(happened, QStringList{"nothing of this run"}) << "its own is still on its way";
    ledger->leave(own);
    EXPECT_EQ(happened, (QStringList{"nothing of this run", "clear"}));

    ledger.reset();
    ledger = start();
    EXPECT_TRUE(ledger->clear()) << "nothing was on its way when it ended";
}

} // namespace
} // namespace tirvo
