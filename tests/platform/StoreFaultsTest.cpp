#include <fstream>

#include <sqlite3.h>

#include "engine/core/Files.h"
#include "engine/storage/Settings.h"
#include "platform/storage/SqliteStorage.h"
#include "playtest/TemporaryFolder.h"
#include "support/AnotherUser.h"
#include "support/RawStore.h"
#include "support/StoreBytes.h"
#include "support/StoreTest.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using testing_support::Texts;

class StoreFaultsTest : public testing_support::StoreTest {
protected:
    void Sql(const std::string& sql) const { testing_support::RawStore(folder.Path()).Run(sql); }
};

// A file of no bytes is a store not written yet, and so is one with no table: the start's setting is saved in it.
TEST_F(StoreFaultsTest, AnEmptyFileStarts) {
    std::ofstream(Store(), std::ios::binary);
    ExpectStart({});
}

TEST_F(StoreFaultsTest, AStoreWithNoTableStarts) {
    Sql("PRAGMA user_version = 3");
    ASSERT_EQ(fs::file_size(Store()), 4096u);
    ExpectStart({});
}

// One changed link of an interior page leads to a leaf two places on: the rows of the leaf between are whole, and
// the page that they are on is met once.
TEST_F(StoreFaultsTest, ALeafReachedTooEarlyDropsNoIntactRowsBetween) {
    Texts rows;
    for (int n = 0; n < 600; ++n)
        rows[fmt::format("k{:04}", n)] = (n / 40) % 2 ? std::string(250, 'L') : fmt::format("v{}", n);
    testing_support::RawStore(folder.Path()).Create(rows);
    testing_support::StoreBytes store(Store());
    const auto cells = store.Rows();
    const auto leaves = store.Leaves();
    std::map<testing_support::StoreBytes::Page, int> count;
    for (const auto& cell : cells) ++count[cell.page];
    // The interior cell that leads to leaf i, for a leaf i whose next-but-one leaf holds more rows than the next.
    for (std::size_t i = 0; i + 2 < leaves.size(); ++i) {
        if (count[leaves[i + 1]] + 4 >= count[leaves[i + 2]]) continue;
        for (testing_support::StoreBytes::Page page = 2; page <= store.PageCount(); ++page) {
            const std::size_t header = store.HeaderOf(page);
            if (store.bytes[header] != 2) continue;
            const std::size_t cellCount = store.Get(header + 3, 2);
            for (std::size_t n = 0; n < cellCount; ++n) {
                const std::size_t at = store.Offset(page) + store.Get(header + 12 + 2 * n, 2);
                if (store.Get(at, 4) != leaves[i]) continue;
                store.Set(at, 4, leaves[i + 2]);
                store.Save(Store());
                std::set<std::string> between;
                for (const auto& cell : cells)
                    if (cell.page == leaves[i + 1]) between.insert(cell.key);
                const StoredValues kept = Kept(Start());
                std::vector<std::string> lost;
                for (const auto& key : between)
                    if (!kept.contains(key)) lost.push_back(key);
                int wrong = 0;
                for (const auto& [key, value] : kept) wrong += StoredValue(rows.at(key)) != value;
                EXPECT_EQ(wrong, 0);
                EXPECT_TRUE(lost.empty()) << lost.size() << " intact rows of leaf " << leaves[i + 1] << " lost, from "
                                          << (lost.empty() ? "" : lost.front()) << "; leaf sizes " << count[leaves[i]]
                                          << " " << count[leaves[i + 1]] << " " << count[leaves[i + 2]] << "; kept "
                                          << kept.size() << " of " << rows.size();
                return;
            }
        }
    }
    FAIL() << "no such leaves";
}

// SQLite can write the file, but not make a journal beside it.
TEST_F(StoreFaultsTest, AWritableStoreInAFolderThatCannotBeWrittenPlays) {
    for (const char* journal : {"WAL", "DELETE"}) {
        SCOPED_TRACE(journal);
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
        testing_support::RawStore(folder.Path()).Create({{"Level", "12"}});
        Sql(fmt::format("PRAGMA journal_mode = {}", journal));
        fs::permissions(Store(), fs::perms(0666));
        fs::permissions(folder.Path(), fs::perms(0555));
        {
            AS_ANOTHER_USER(user);
            SqliteStorage storage(folder.Path());
            EXPECT_NO_THROW({
                const StoredValues values = storage.Load();
                EXPECT_EQ(values.size(), 1u);
            });
        }
        fs::permissions(folder.Path(), fs::perms(0755));
    }
}

// A repair that a kill kept from its place, and a store that the player removed since, but not its log.
TEST_F(StoreFaultsTest, AWaitingRepairIsNotReadWithTheLogOfAStoreThatIsGone) {
    const playtest::TemporaryFolder other;
    testing_support::HalfInTheLog(other.Path(), 300);
    const Texts repaired{{"Level", "12"}, {"MoneyAmount", "345"}};
    testing_support::RawStore(folder.Path()).Create(repaired);
    Sql("PRAGMA journal_mode = DELETE");
    fs::rename(Store(), Store().string() + ".repaired");
    fs::copy_file(other.Path() / "settings.db-wal", Store().string() + "-wal");
    const StoredValues kept = Kept(Start());
    EXPECT_EQ(kept.size(), 2u);
}

// A link changed to lead to pages that SQLite freed: their bytes are those of a row that is gone, and hold together.
// The first page that a deletion frees becomes a page of the list of free pages; those after it keep their bytes where
// SQLite does not wipe what it frees.
TEST_F(StoreFaultsTest, ALinkToFreedPagesKeepsNoneOfTheirBytes) {
    const std::string record(9000, 'r'), gone(9000 + 4092, 'g');
    testing_support::RawStore(folder.Path()).Create({{"Level", "12"}, {"previous_game", record}, {"zz old", gone}});
    const auto overflowOf = [&](const std::string& key) {
        for (const auto& cell : testing_support::StoreBytes(Store()).Rows()) {
            if (cell.key == key) return cell;
        }
        ADD_FAILURE() << key << " has no cell";
        return testing_support::StoreBytes::Cell{};
    };
    const testing_support::StoreBytes::Cell freed = overflowOf("zz old");
    Sql("PRAGMA secure_delete = OFF; DELETE FROM settings WHERE key = 'zz old'");
    const testing_support::StoreBytes::Cell kept = overflowOf("previous_game");
    ASSERT_FALSE(freed.overflow.empty());
    ASSERT_EQ(kept.overflow.size() + 1, freed.overflow.size());
    testing_support::StoreBytes store(Store());
    // The record's size takes two bytes before its first bytes on the page, and the link follows them.
    const std::size_t link = kept.at + 2 + kept.local;
    ASSERT_EQ(store.Get(link, 4), kept.overflow.front());
    store.Set(link, 4, freed.overflow[1]);
    store.Save(Store());
    const StoredValues values = Kept(Start());
    EXPECT_FALSE(values.contains("previous_game"));
    EXPECT_EQ(values.at("Level"), StoredValue("12"));
    EXPECT_EQ(TimesLogged("failed its check"), 1);
}

// A chain cut inside its last page, or whose link ends it a page too soon, holds less than its payload.
TEST_F(StoreFaultsTest, APayloadLongerThanWhatItsChainHoldsDropsItsRowAlone) {
    Texts rows = testing_support::Numbered(40);
    rows["previous_game"] = std::string(9000, 'r');
    const struct {
        const char* change;
        bool cut;
    } cases[] = {{"a cut inside the last page", true}, {"a link of 0 on the first page", false}};
    for (const auto& [change, cut] : cases) {
        SCOPED_TRACE(change);
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
        testing_support::RawStore(folder.Path()).Create(rows);
        testing_support::StoreBytes store(Store());
        std::vector<testing_support::StoreBytes::Page> chain;
        for (const auto& cell : store.Rows()) {
            if (cell.key == "previous_game") chain = cell.overflow;
        }
        ASSERT_GE(chain.size(), 2u);
        std::size_t size = store.bytes.size();
        if (cut)
            size = store.Offset(chain.back()) + 100;
        else
            store.Set(store.Offset(chain.front()), 4, 0);
        store.Save(Store(), size);
        const StoredValues kept = Kept(Start());
        EXPECT_FALSE(kept.contains("previous_game"));
        for (const auto& [key, value] : kept) EXPECT_EQ(value, StoredValue(rows.at(key))) << key;
        // Rows on the pages before the cut are whole.
        EXPECT_GT(kept.size(), cut ? 0u : rows.size() - 2);
    }
}

// SQLite stores a null for a real that is no number, so the bytes of one are damage: kept, the repaired store would
// hold a null in its place, and the next start another value.
TEST_F(StoreFaultsTest, TheBytesOfARealThatIsNoNumberAreNotKept) {
    testing_support::RawStore(folder.Path()).Create({{"Level", "12"}, {"Speed", "1"}});
    Sql("UPDATE settings SET value = 1.5 WHERE key = 'Speed'");
    testing_support::StoreBytes store(Store());
    const std::size_t real = store.bytes.find(std::string("\x3f\xf8\0\0\0\0\0\0", 8));
    ASSERT_NE(real, std::string::npos);
    store.Set(real, 8, 0x7ff8000000000001);
    store.Set(44, 4, 5);  // And a schema format that nobody writes, which makes the store damaged.
    store.Save(Store());
    const StoredValues kept = Kept(Start());
    EXPECT_EQ(kept, (StoredValues{{"Level", "12"}}));
}

}  // namespace
}  // namespace platform
