#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/save/Saving.h"
#include "platform/storage/SqliteStorage.h"
#include "playtest/GameState.h"
#include "playtest/Session.h"
#include "playtest/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/MemoryBound.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// The whole game, started on a save folder whose store holds a record.
class LongRecordTest : public testing_support::CheckedTest {
protected:
    /// Stores the record, through the game's own store, beside a level that gets a full record. Returns the bytes of
    /// the store's files.
    std::size_t Store(std::string record) const {
        platform::SqliteStorage(folder.Path()).Commit({{"Level", 6}, {Saving::Key, std::move(record)}});
        std::size_t bytes = 0;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("settings.db")) bytes += entry.file_size();
        }
        return bytes;
    }

    /// One start, in a process of its own, until it has answered the record. It says how many times it logged the
    /// record as damaged, and the wave of the record that it left.
    testing_support::BoundedRun StartAlone(std::optional<std::size_t> budget, double seconds) const {
        return testing_support::RunBounded(
            [&] {
                int damaged = 0;
                log::SetObserver([&](log::Level, std::string_view line) {
                    damaged += line.find("The stored level is damaged") != std::string_view::npos;
                });
                playtest::Session session({.saveFolder = folder.Path()});
                session.Start();
                if (!session.Until(playtest::IsInLevel)) return std::string("the level did not start");
                session.Wait(1);
                return fmt::format("{} damaged, wave {}", damaged,
                                   Saving::FromJson(settings::GetString(Saving::Key)).Wave);
            },
            budget, seconds);
    }

    playtest::TemporaryFolder folder;
};

TEST_F(LongRecordTest, ARecordLongerThanAnyThatTheGameWritesCostsAFewTimesTheFilesAndStartsTheLevelAfresh) {
    // Both are lists, which no record is; the long one is 50 MB.
    Store("[0]");
    const testing_support::BoundedRun small = StartAlone(std::nullopt, 60);
    ASSERT_TRUE(small.finished) << small.said;
    EXPECT_EQ(small.said, "1 damaged, wave -1");

    std::string zeros(2 * 26'000'000 + 1, ',');
    for (std::size_t at = 1; at < zeros.size(); at += 2) zeros[at] = '0';
    zeros.front() = '[';
    zeros.back() = ']';
    const std::size_t bytes = Store(std::move(zeros));
    // Beyond what the start on the short one took, with the store's slack; 5 s in the release build, and as much
    // longer in a slower one as a start of the store alone.
    const double seconds = 2.5 * testing_support::StartSeconds();
    const testing_support::BoundedRun start = StartAlone(small.grew + testing_support::StartBudget(bytes), seconds);
    ASSERT_TRUE(start.finished) << start.said;
    EXPECT_EQ(start.said, "1 damaged, wave -1");
    if (!testing_support::CanBoundMemory()) GTEST_SKIP() << "The memory was not bounded, only the time";
}

}  // namespace
}  // namespace game
