#include <fstream>
#include <set>
#include <sstream>

#include <sqlite3.h>

#include "engine/core/Files.h"
#include "engine/storage/Settings.h"
#include "platform/storage/SqliteStorage.h"
#include "playtest/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/MemoryBound.h"
#include "support/RawStore.h"
#include "support/StoreBytes.h"
#include "support/StoreTest.h"

namespace platform {
namespace {

using namespace engine;
using testing_support::Expected;
using testing_support::ExpectKept;
using testing_support::StoreBytes;
using testing_support::Texts;
using testing_support::Values;
namespace fs = std::filesystem;

/// A JSON text of exactly `size` bytes, like the game's saved record, whose figures are numbered so that no two
/// stretches of it read alike.
std::string JsonText(std::size_t size, const std::string& figure) {
    std::string json = R"({"Version":3,"Level":12,"Wave":4,"Coins":345,"Figures":[)";
    for (int n = 0;; ++n) {
        const std::string next =
            fmt::format(R"({{"ID":"{} {}","Cell":[{},{}],"Angle":{}}},)", figure, n, n % 12, n % 14, n % 4 * 90);
        if (json.size() + next.size() + 2 > size) break;
        json += next;
    }
    json.resize(size - 2, ' ');
    return json + "]}";
}

/// Rows like the game's: its progress and counters, `fillers` more rows, every third of which overflows a page of 512
/// bytes, and its saved game, a JSON text of `record` bytes (none for 0).
Texts GameRows(int fillers, std::size_t record) {
    Texts rows{
        {"Level", "12"}, {"MoneyAmount", "345"}, {"LoseCount", "3"}, {"NewBlockBooster", "2"}, {"NewCannon", "1"}};
    constexpr const char* Attempts[] = {"1", "3", "2", "4", "1", "2", "6", "5", "2"};
    for (int level = 1; level <= 9; ++level)
        rows[fmt::format("AttemptCountOfSpecificLevel{}", level)] = Attempts[level - 1];
    for (int n = 0; n < fillers; ++n)
        rows[fmt::format("filler {:04}", n)] =
            fmt::format("a filler's value {:04} {}", n, std::string(n % 3 == 0 ? 100 + n % 150 : n % 40, 'x'));
    if (record > 0) rows["previous_game"] = JsonText(record, "Figure");
    return rows;
}

struct Case {
    const char* damage;
    std::function<Expected()> make;
};

class HostilePagesTest : public testing_support::CheckedTest {
protected:
    fs::path Store() const { return folder.Path() / "settings.db"; }

    void Clear() const {
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
    }

    void Sql(const std::string& sql) const { testing_support::RawStore(folder.Path()).Run(sql); }

    /// A free page after all of the store's, so that a cut of the file's last byte takes nothing of a row.
    void EndOnAFreePage() const { Sql("CREATE TABLE spare (x); DROP TABLE spare"); }

    /// One start of the game on the folder, with a setting changed, in a process of its own that is held to the
    /// time that a start may take and, with a budget, to that memory. It says the lines that it logged as errors.
    testing_support::BoundedRun StartAlone(std::optional<std::size_t> budget) const {
        return testing_support::RunBounded(
            [&] {
                std::string lines;
                log::SetObserver([&](log::Level level, std::string_view line) {
                    if (level == log::Level::Error) lines += std::string(line) + '\n';
                });
                SqliteStorage storage(folder.Path());
                World world({.platform = {.storage = &storage}});
                settings::Open();
                settings::SetString("played", "yes");
                world.Step();
                return lines;
            },
            budget, testing_support::StartSeconds());
    }

    /// Makes each case's store, starts the game on it, with `boundMemory` in a few times the store's bytes beyond
    /// what a start on the same rows `undamaged` took, and checks what the next start reads.
    void ExpectStarts(const std::vector<Case>& cases, bool boundMemory,
                      std::optional<std::size_t> undamaged = {}) const {
        for (const auto& [damage, make] : cases) {
            SCOPED_TRACE(damage);
            Clear();
            const Expected expected = make();
            const std::size_t bytes = fs::file_size(Store());
            const testing_support::BoundedRun start =
                StartAlone(boundMemory ? std::optional(testing_support::StartBudget(bytes, undamaged)) : std::nullopt);
            if (!start.finished) {
                ADD_FAILURE() << "The start on " << bytes << " bytes did not finish: " << start.said;
                continue;
            }
            StoredValues kept = SqliteStorage(folder.Path()).Load();
            EXPECT_EQ(kept.erase("played"), 1u) << "saving does not work";
            ExpectKept(kept, expected);
            if (expected.fault) {
                EXPECT_THAT(Lines(start.said, "failed its check"),
                            testing::ElementsAre(testing::HasSubstr("failed its check (" + *expected.fault)));
                EXPECT_TRUE(fs::exists(folder.Path() / "settings.db.damaged-1"));
            }
            // What the start wrote is no larger than what it found, but for the few pages of a store of
            // its own.
            EXPECT_LE(fs::file_size(Store()), bytes + 64 * 1024);
        }
    }

    /// The lines of a text that hold another.
    static std::vector<std::string> Lines(const std::string& text, const std::string& holding) {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) {
            if (line.find(holding) != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    /// The rows of a store of 4 KiB pages in three levels, and a long value whose record leaves on its leaf the least
    /// that a page of an index keeps, 489 bytes, and fills 200 overflow pages, the last in part.
    Texts TallStore() const {
        Texts rows = GameRows(4000, 6000);
        rows["previous_gameplay_data"] = JsonText(816770, "Tower");
        testing_support::RawStore(folder.Path()).Create(rows);
        return rows;
    }

    /// Every cell of a hundred leaves leads to the chain of the long value, claiming the whole of it: eight such cells
    /// fit on a leaf. The file is cut short as well, where no row lies.
    Expected OneChainForAHundredLeaves() const {
        const Texts rows = TallStore();
        EndOnAFreePage();
        StoreBytes store(Store());
        const std::vector<StoreBytes::Cell> cells = store.Rows();
        const auto chain = std::ranges::find(cells, std::string("previous_gameplay_data"), &StoreBytes::Cell::key);
        EXPECT_EQ(chain->overflow.size(), 200u);
        const std::vector<StoreBytes::Page> leaves = store.Leaves();
        EXPECT_GE(leaves.size(), 120u);
        EXPECT_EQ(store.Levels(), 3);
        Expected expected{.original = Values(rows), .dropped = {chain->key}, .fault = ""};
        for (std::size_t leaf = 0; leaf < 100; ++leaf) {
            std::vector<std::string> rewritten;
            for (const StoreBytes::Cell& cell : cells) {
                if (cell.page != leaves[leaf]) continue;
                expected.dropped.insert(cell.key);
                if (rewritten.size() < 8)
                    rewritten.push_back(store.IndexLeafCell(cell.key, chain->payload, chain->overflow[0]));
            }
            store.WriteIndexPage(leaves[leaf], rewritten);
        }
        store.Save(Store(), store.bytes.size() - 1);
        return expected;
    }

    /// Every page of the settings tree made an interior page of an index, each of whose links leads beyond the file.
    /// A cell is its link and a record of one field, an integer, as no row of settings is.
    static void EveryTreePageLeadsBeyondTheFile(StoreBytes& store) {
        std::set<StoreBytes::Page> tree;
        for (const StoreBytes::Cell& cell : store.Rows()) tree.insert(cell.page);
        StoreBytes::Page beyond = store.PageCount() + 1;
        const std::string record("\x03\x02\x01\x07", 4);
        for (const StoreBytes::Page page : tree) {
            std::vector<std::string> cells((store.Usable() - 12) / (4 + record.size() + 2));
            for (std::string& cell : cells) {
                cell = std::string(4, '\0') + record;
                for (std::size_t n = 0; n < 4; ++n) cell[n] = static_cast<char>(beyond >> (24 - 8 * n) & 0xff);
                ++beyond;
            }
            store.WriteIndexPage(page, cells, beyond++);
        }
    }

    /// Every page of the list of free pages made a trunk, full of pages beyond the file, in a list from the first of
    /// them to the last.
    static void EveryFreePageATrunkOfPagesBeyondTheFile(StoreBytes& store) {
        const StoreBytes::Page first = store.Root() + 1, last = store.PageCount();
        EXPECT_EQ(store.Get(36, 4), last - first + 1) << "the pages after the root are not all free";
        const std::size_t entries = store.Usable() / 4 - 2;
        StoreBytes::Page beyond = last + 1;
        for (StoreBytes::Page page = first; page <= last; ++page) {
            const std::size_t at = store.Offset(page);
            store.Set(at, 4, page == last ? 0 : page + 1);
            store.Set(at + 4, 4, entries);
            for (std::size_t n = 0; n < entries; ++n) store.Set(at + 8 + 4 * n, 4, beyond++);
        }
        store.Set(32, 4, first);
        store.Set(36, 4, beyond - first);
    }

    /// One cell with a value of 16 overflow pages, on the only leaf of a store of 64 KiB pages.
    Texts WidePages() const {
        const Texts rows{{"previous_gameplay_data", JsonText(16 * 65532 - 1000, "Tower")}};
        testing_support::RawStore(folder.Path()).Create(rows, {.pageSize = 65536});
        return rows;
    }

    /// The leaf's list holds as many pointers as fit before its cell, all to that cell.
    Expected EveryPointerToTheSameCell() const {
        const Texts rows = WidePages();
        StoreBytes store(Store());
        const StoreBytes::Cell cell = store.Rows().at(0);
        EXPECT_EQ(cell.overflow.size(), 16u);
        const std::size_t header = store.HeaderOf(cell.page), onPage = cell.at - store.Offset(cell.page);
        const std::size_t count = (onPage - 8) / 2;
        store.Set(header + 3, 2, count);
        for (std::size_t n = 0; n < count; ++n) store.Set(header + 8 + 2 * n, 2, onPage);
        store.Save(Store());
        return {.original = Values(rows), .othersKept = false, .fault = ""};
    }

    /// A log of 2 GiB of nothing but zeros, which the file system holds as a hole.
    Expected AHugeLogOfZeros() const {
        const Texts rows = GameRows(20, 0);
        testing_support::RawStore(folder.Path()).Create(rows);
        std::ofstream(Store().string() + "-wal", std::ios::binary);
        fs::resize_file(Store().string() + "-wal", std::uintmax_t{2} << 30);
        return {.original = Values(rows)};
    }

    /// A store of another shape, made by SQLite from these statements.
    Expected Statements(const std::string& sql, const Texts& rows = {}) const {
        if (!rows.empty()) testing_support::RawStore(folder.Path()).Create(rows);
        Sql(sql);
        return {.original = Values(rows), .fault = "it is not the one table"};
    }

    /// Two long texts, the chain of the first running on into that of the second.
    Expected OneChainRunsIntoAnother() const {
        Texts rows = GameRows(20, 2 * 4092 + 1500);
        rows["previous_gameplay_data"] = JsonText(3 * 4092 + 1500, "Tower");
        testing_support::RawStore(folder.Path()).Create(rows);
        StoreBytes store(Store());
        const std::vector<StoreBytes::Cell> cells = store.Rows();
        const auto first = std::ranges::find(cells, std::string("previous_game"), &StoreBytes::Cell::key);
        const auto second = std::ranges::find(cells, std::string("previous_gameplay_data"), &StoreBytes::Cell::key);
        EXPECT_EQ(first->overflow.size(), 3u);
        EXPECT_EQ(second->overflow.size(), 4u);
        store.Set(store.Offset(first->overflow[0]), 4, second->overflow[1]);
        store.Save(Store());
        return {.original = Values(rows), .dropped = {"previous_game"}, .fault = ""};
    }

    /// The link on the last page of a long text's chain, which must be 0, leads to `page` instead.
    Expected ALastLinkTo(
        const std::function<StoreBytes::Page(const StoreBytes&, const StoreBytes::Cell&)>& page) const {
        const Texts rows = GameRows(20, 2 * 4092 + 1500);
        testing_support::RawStore(folder.Path()).Create(rows);
        StoreBytes store(Store());
        const std::vector<StoreBytes::Cell> cells = store.Rows();
        const auto record = std::ranges::find(cells, std::string("previous_game"), &StoreBytes::Cell::key);
        EXPECT_EQ(record->overflow.size(), 3u);
        store.Set(store.Offset(record->overflow.back()), 4, page(store, *record));
        store.Save(Store());
        return {.original = Values(rows), .dropped = {"previous_game"}, .fault = ""};
    }

    /// The header's page size of a store of 512-byte pages reads 8192.
    Expected ALargerPageSize() const {
        const Texts rows = GameRows(100, 3000);
        testing_support::RawStore(folder.Path()).Create(rows, {.pageSize = 512});
        StoreBytes store(Store());
        store.Set(16, 2, 8192);
        store.Save(Store());
        return {.original = Values(rows), .othersKept = false, .fault = ""};
    }

    /// One byte of a key changed from `was` to `is`, which SQLite's own check finds: "row not in PRIMARY KEY order".
    Expected ARenamedKey(const std::string& was, const std::string& is) const {
        const Texts rows = GameRows(20, 6000);
        testing_support::RawStore(folder.Path()).Create(rows);
        StoreBytes store(Store());
        store.bytes.replace(store.Find(was), is.size(), is);
        store.Save(Store());
        return {.original = Values(rows), .dropped = {was}, .fault = ""};
    }

    /// The settings in a table kept by rowid, a key twice, cut short where no row lies.
    Expected ARowidTable() const {
        std::string sql =
            "BEGIN; CREATE TABLE settings (key TEXT, value);"
            "INSERT INTO settings VALUES ('Level', 12), ('MoneyAmount', 345);";
        Expected expected{.original = {{"Level", 12}, {"MoneyAmount", 345}}, .fault = ""};
        for (int n = 0; n < 300; ++n) {
            const std::string key = fmt::format("filler {:04}", n), value = fmt::format("the value of filler {}", n);
            sql += fmt::format("INSERT INTO settings VALUES ('{}', '{}');", key, value);
            expected.original.emplace(key, value);
        }
        Sql(sql + "INSERT INTO settings VALUES ('Level', 3); COMMIT");
        EndOnAFreePage();
        StoreBytes(Store()).Save(Store(), fs::file_size(Store()) - 1);
        return expected;
    }

    playtest::TemporaryFolder folder;
};

TEST_F(HostilePagesTest, AStoreMadeToCostMoreThanItsSizeStartsFastAndInLittleMemory) {
    ExpectStarts(
        {
            {"a sound store of three levels", [&] { return Expected{.original = Values(TallStore())}; }},
            {"every cell of a hundred leaves leading to one chain", [&] { return OneChainForAHundredLeaves(); }},
            {"a sound store of 64 KiB pages", [&] { return Expected{.original = Values(WidePages())}; }},
            {"every pointer of a leaf leading to one cell", [&] { return EveryPointerToTheSameCell(); }},
            {"a log of 2 GiB of zeros", [&] { return AHugeLogOfZeros(); }},
        },
        true);
    if (!testing_support::CanBoundMemory()) GTEST_SKIP() << "The memory was not bounded, only the time";
}

// However many pages the links of the tree or of the list of free pages name, and however many the header counts,
// only those that the file holds cost anything to read.
TEST_F(HostilePagesTest, PagesThatLieBeyondTheFileCostNothing) {
    const struct {
        const char* damage;
        std::function<Texts()> make;
        void (*change)(StoreBytes&);
        bool rowsKept;
    } cases[] = {
        {"every tree page leading beyond the file",
         [&] {
             const Texts rows = testing_support::Numbered(39000);
             testing_support::RawStore(folder.Path()).Create(rows);
             return rows;
         },
         EveryTreePageLeadsBeyondTheFile, false},
        // A store that held a large table once, which SQLite keeps the pages of.
        {"every free page a trunk of pages beyond the file",
         [&] {
             const Texts rows = testing_support::Numbered(20);
             testing_support::RawStore(folder.Path()).Create(rows);
             Sql("CREATE TABLE spare (x); INSERT INTO spare VALUES (zeroblob(2600000)); DROP TABLE spare");
             return rows;
         },
         EveryFreePageATrunkOfPagesBeyondTheFile, true},
    };
    for (const auto& [damage, make, change, rowsKept] : cases) {
        for (const bool counted : {false, true}) {
            Clear();
            const Texts rows = make();
            const std::string whole = *files::ReadIfThere(Store());
            EXPECT_NEAR(static_cast<double>(whole.size()), 2.6e6, 0.2e6) << damage;
            const testing_support::BoundedRun undamaged = StartAlone(std::nullopt);
            ASSERT_TRUE(undamaged.finished) << undamaged.said;
            std::ofstream(Store(), std::ios::binary | std::ios::trunc) << whole;
            StoreBytes store(Store());
            change(store);
            // A count of pages in the header counts while the change counter matches the one that it was written with.
            if (counted) store.Set(28, 4, UINT32_MAX);
            const std::string bytes = store.bytes, name = counted ? fmt::format("{}, counted", damage) : damage;
            ExpectStarts({{name.c_str(),
                           [&] {
                               std::ofstream(Store(), std::ios::binary) << bytes;
                               return Expected{.original = Values(rows), .othersKept = rowsKept, .fault = ""};
                           }}},
                         true, undamaged.grew);
        }
    }
    if (!testing_support::CanBoundMemory()) GTEST_SKIP() << "The memory was not bounded, only the time";
}

TEST_F(HostilePagesTest, NoStatementInTheFileRuns) {
    ExpectStarts(
        {
            {"a view of a value of 400 MB",
             [&] {
                 return Statements("CREATE VIEW settings AS SELECT 'Level' AS key, randomblob(400000000) AS value");
             }},
            {"a view that never gives a row",
             [&] {
                 return Statements(
                     "CREATE VIEW settings AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r "
                     "WHERE hex(randomblob(10000)) <> '') "
                     "SELECT 'Level' AS key, n AS value FROM r WHERE n < 0");
             }},
            // A view gives nothing, however many rows it would compute.
            {"a view that never ends",
             [&] {
                 return Statements(
                     "CREATE VIEW settings AS WITH RECURSIVE rows(key, value) AS (SELECT 'a', 1 UNION ALL "
                     "SELECT key || 'a', value + 1 FROM rows) SELECT key, value FROM rows");
             }},
            {"another table whose check takes for ever",
             [&] {
                 return Statements(
                     // SQLite takes about 0.4 s to check each row.
                     "PRAGMA ignore_check_constraints = ON;"
                     "CREATE TABLE t (x CHECK (length(replace(hex(zeroblob(10000000 + x % 2)), '0', 'ab')) > 0));"
                     "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 20) "
                     "INSERT INTO t SELECT x FROM n",
                     GameRows(20, 6000));
             }},
        },
        true);
    if (!testing_support::CanBoundMemory()) GTEST_SKIP() << "The memory was not bounded, only the time";
}

TEST_F(HostilePagesTest, NoValueIsKeptWithBytesThatAreNotItsOwn) {
    ExpectStarts(
        {
            {"a chain that runs into another", [&] { return OneChainRunsIntoAnother(); }},
            {"a chain that loops",
             [&] {
                 return ALastLinkTo([](const StoreBytes&, const StoreBytes::Cell& cell) { return cell.overflow[0]; });
             }},
            {"a chain that runs past the file's end",
             [&] {
                 return ALastLinkTo(
                     [](const StoreBytes& store, const StoreBytes::Cell&) { return store.PageCount() + 5; });
             }},
            {"a chain that runs into the tree",
             [&] {
                 return ALastLinkTo([](const StoreBytes& store, const StoreBytes::Cell&) { return store.Root(); });
             }},
            {"a page size that page 1 does not bear out", [&] { return ALargerPageSize(); }},
        },
        false);
}

TEST_F(HostilePagesTest, AKeyOutOfItsPlaceDropsOnlyItself) {
    ExpectStarts(
        {
            {"a key renamed as one after it",
             [&] { return ARenamedKey("AttemptCountOfSpecificLevel1", "AttemptCountOfSpecificLevel8"); }},
            {"a key renamed past those after it", [&] { return ARenamedKey("LoseCount", "NoseCount"); }},
        },
        false);
}

TEST_F(HostilePagesTest, ATableWithRowidsGivesTheFirstRowOfEachKey) {
    ExpectStarts({{"a table with rowids, cut short", [&] { return ARowidTable(); }}}, false);
}

}  // namespace
}  // namespace platform
