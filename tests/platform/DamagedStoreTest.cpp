/*
 * Damages SQLite settings stores by cuts, kills, foreign schemas and false headers, and checks
 * which rows the next start still finds. The tests build a store with RawStore, change its bytes,
 * and compare what the start keeps with what the surviving bytes allow. A repaired store must pass
 * SQLite's own check, while the damaged file stays beside it as settings.db.damaged-1. Log lines
 * are counted before and after, because the counts run on through a test.
 */
#include <csignal>
#include <fstream>

#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/storage/Settings.h"
#include "platform/storage/SqliteStorage.h"
#include "platform/storage/StoreImage.h"
#include "platform/storage/StoreRepair.h"
#include "playtest/TemporaryFolder.h"
#include "support/AnotherUser.h"
#include "support/MemoryBound.h"
#include "support/RawStore.h"
#include "support/StoreBytes.h"
#include "support/StoreTest.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using testing_support::Numbered;
using testing_support::Texts;

/// Where SQLite put each row in a store of two levels: the byte after its cell, and the byte after the page's list
/// of cells, which must survive for the row to be found. Found by its bytes, and where a split left an old copy, by
/// changing one and asking SQLite which it reads.
class RowPlaces {
public:
    // Expects a store whose root is the second page, and keys that all have the length of the
    // first one. Pages are counted from 0 here, so the root is page 1.
    RowPlaces(const fs::path& store, const Texts& rows, std::size_t pageSize)
        : _bytes(*files::ReadIfThere(store)), _pageSize(pageSize) {
        // A table without rowids is kept as an index b-tree, in which type 2 marks an inner page
        // and type 10 a leaf.
        EXPECT_EQ(_bytes[pageSize], 2) << "the second page is the root, of leaves";
        // Every key begins with the same word.
        std::map<std::string, std::vector<std::size_t>> copies;
        for (std::size_t at = _bytes.find("setting "); at != std::string::npos; at = _bytes.find("setting ", at + 1)) {
            const std::string key = _bytes.substr(at, rows.begin()->first.size());
            // A key counts only with its value directly behind it, which passes over keys that
            // stand elsewhere without their row.
            if (rows.contains(key) && _bytes.compare(at + key.size(), rows.at(key).size(), rows.at(key)) == 0)
                copies[key].push_back(at);
        }
        for (const auto& [key, value] : rows) {
            const std::vector<std::size_t>& found = copies[key];
            if (found.empty()) {
                ADD_FAILURE() << key << " is not in the store";
                continue;
            }
            // A single copy must be the live one; only several need the slower trial with SQLite.
            const std::size_t at = found.size() == 1 ? found[0] : Live(key, value, found);
            const std::size_t page = at / pageSize;
            // Inner pages of an index b-tree hold whole rows too, so a row may lie in the root
            // itself.
            EXPECT_TRUE(page == 1 || _bytes[page * pageSize] == 10) << key << " is on no leaf";
            // A leaf's header is 8 bytes and an inner page's 12. Bytes 3 and 4 count the cells,
            // and each takes 2 bytes in the list that follows: a leaf at 8192 with 50 cells has
            // its list end at 8192 + 8 + 100 = 8300.
            const std::size_t header = page == 1 ? 12 : 8;
            _places[key] = {at + key.size() + value.size(),
                            page * pageSize + header + 2 * BigEndian(_bytes, page * pageSize + 3, 2), page};
        }
    }

    /// Whether SQLite's own check passes the store.
    static bool PassesTheCheck(const fs::path& folder) {
        // A store too damaged for SQLite to open or read throws, which counts as not passing.
        try {
            return testing_support::RawStore(folder).Check() == "ok";
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    /// Whether every byte that leads to the row and that holds it lies before the cut.
    bool Survives(const std::string& key, std::size_t cut) const {
        const Place& place = _places.at(key);
        // A leaf is found through the root, whose cells lie towards that page's end, so the root
        // must be whole: with pages of 4096 bytes the cut must be at 8192 or later. A row in the
        // root needs only its own bytes and the list.
        const bool reached = place.page == 1 || cut >= 2 * _pageSize;
        return reached && place.end <= cut && place.listEnd <= cut;
    }

    /// Places inside cells, one page after another: the first byte of a page's last cell, and one in the middle.
    std::vector<std::size_t> InsideCells() const {
        std::vector<std::size_t> cuts;
        std::map<std::size_t, std::size_t> lastEnd;
        // The largest end on a page belongs to the cell that lies last in the file, not to the
        // last key, and so is the first that a cut from behind reaches.
        for (const auto& [key, place] : _places) lastEnd[place.page] = std::max(lastEnd[place.page], place.end);
        for (const auto& [page, end] : lastEnd) {
            cuts.push_back(end - 20);
            cuts.push_back(end - 45);
        }
        return cuts;
    }

private:
    struct Place {
        // Offsets from the start of the file, the two ends being the first byte no longer needed,
        // so a cut exactly there still keeps the row.
        std::size_t end, listEnd, page;
    };

    // Spoils the first byte of the value in one copy at a time, in a store of its own. The copy
    // whose change alters what SQLite reads is the live one; the others are remains in unused
    // space. The value must not begin with X, or the change would be none.
    std::size_t Live(const std::string& key, const std::string& value, const std::vector<std::size_t>& found) const {
        for (const std::size_t at : found) {
            std::string changed = _bytes;
            changed[at + key.size()] = 'X';
            const playtest::TemporaryFolder copy;
            std::ofstream(copy.Path() / "settings.db", std::ios::binary) << changed;
            if (testing_support::RawStore(copy.Path()).Row(key) != "text " + value) return at;
        }
        ADD_FAILURE() << "no copy of " << key << " is read";
        // The failure is already recorded; any place lets the constructor finish the other rows.
        return found[0];
    }

    // Read once at construction, so the answers still describe the whole store after a test has
    // cut the file.
    std::string _bytes;
    std::size_t _pageSize;
    std::map<std::string, Place> _places;
};

class DamagedStoreTest : public testing_support::StoreTest {};

TEST_F(DamagedStoreTest, AfterAnyCutExactlyTheRowsWhoseBytesAllSurviveAreKept) {
    // 65536 is the largest page that SQLite allows, and needs many more rows to fill the six pages
    // asked for below.
    for (const auto& [pageSize, count] : {std::pair<std::size_t, int>{4096, 402}, {65536, 7000}}) {
        SCOPED_TRACE(pageSize);
        const Texts rows = Numbered(count);
        testing_support::RawStore(folder.Path()).Create(rows, {.pageSize = static_cast<int>(pageSize)});
        const std::string whole = *files::ReadIfThere(Store());
        ASSERT_GE(whole.size(), 6 * pageSize);
        const RowPlaces places(Store(), rows, pageSize);

        std::vector<std::size_t> cuts = places.InsideCells();
        // Cuts between pages leave only whole pages. Page 0 is left out, as that cut would leave
        // an empty file.
        for (std::size_t page = 1; page * pageSize < whole.size(); ++page) cuts.push_back(page * pageSize);
        for (const std::size_t shorter : {1, 2}) cuts.push_back(whole.size() - shorter);
        // Counts the cuts that SQLite's check does not notice. At least one is required below, so
        // that the test also covers a start that cannot rely on that check alone.
        int passedTheCheck = 0;
        for (const std::size_t cut : cuts) {
            SCOPED_TRACE(cut);
            Cut(whole, cut);
            passedTheCheck += RowPlaces::PassesTheCheck(folder.Path());
            // Written anew, so that nothing SQLite did to the file while checking it reaches the
            // start.
            Cut(whole, cut);
            const int told = TimesLogged("it was cut short");
            const StoredValues kept = Kept(Start());

            std::size_t survivors = 0;
            for (const auto& [key, value] : rows) {
                const bool survives = places.Survives(key, cut);
                survivors += survives;
                // Both directions count: a lost row that could be read fails, and so does a kept
                // row whose bytes are gone.
                EXPECT_EQ(kept.contains(key), survives) << key;
                if (kept.contains(key)) {
                    EXPECT_EQ(kept.at(key), StoredValue(value)) << key;
                }
            }
            EXPECT_EQ(kept.size(), survivors);
            EXPECT_EQ(TimesLogged("it was cut short"), told + 1);
            EXPECT_EQ(fs::file_size(folder.Path() / "settings.db.damaged-1"), cut);
            EXPECT_EQ(testing_support::RawStore(folder.Path()).Check(), "ok");
        }
        EXPECT_GT(passedTheCheck, 0) << "no cut passed SQLite's own check";
    }
}

// An undisturbed repair first gives the rows to expect. Then the same damage is laid down again
// for each kill, and the start after it must reach the same rows, whether it repairs anew or finds
// the repair done.
TEST_F(DamagedStoreTest, AKillAtAnyStepOfTheRepairLeavesTheDamagedStoreOrTheRepairedOne) {
    // A few of the rows are in the write-ahead log, and the store is cut inside a cell.
    const Texts rows = testing_support::AFewInTheLog(folder.Path(), 300);
    const std::string file = *files::ReadIfThere(Store()), log = *files::ReadIfThere(Store().string() + "-wal");
    ASSERT_FALSE(log.empty());
    const std::size_t cut = testing_support::CutOfAByte(file, log);
    // Puts back both the cut store and its log, since a repair replaces the one and drops the
    // other.
    const auto damage = [&] {
        Cut(file, cut);
        std::ofstream(Store().string() + "-wal", std::ios::binary) << log;
    };
    damage();
    const StoredValues repaired = Kept(Start());
    // The cut may cost fewer than ten of the 300 rows, and those that are left must have their old
    // values.
    ASSERT_GT(repaired.size(), 290u);
    for (const auto& [key, value] : repaired) EXPECT_EQ(StoredValue(rows.at(key)), value) << key;

    // Gives a job that does the first steps of a repair by hand and then kills itself: 0 dies
    // before the copy is written, 4 after it has taken its place. The count is captured by value,
    // because the job runs after this call has returned.
    const auto steps = [&](int count) {
        return [&, count] {
            const StoreRepair repair(Store(), -1);
            const std::function<void()> all[] = {[&] { repair.WriteCopy(repaired); }, [&] { repair.KeepOriginal(); },
                                                 [&] { repair.DropLogs(); }, [&] { repair.TakePlace(); }};
            for (int step = 0; step < count; ++step) all[step]();
            // SIGKILL cannot be caught, so no destructor or exit handler tidies up after the
            // steps.
            raise(SIGKILL);
        };
    };
    // A kill while SQLite commits the repaired copy, at each of its writes, which a repair that is not killed counts.
    const auto repair = [] { SqliteStorage(fs::path(".")).Load(); };
    const auto killAtWrite = [&](int write) {
        return [&, write] {
            testing_support::KillAtWrite(write);
            repair();
        };
    };
    // The repair opens the store as the current folder, so the work must run inside it; the old
    // folder is restored afterwards.
    const auto inTheFolder = [&](const std::function<void()>& work) {
        const fs::path was = fs::current_path();
        fs::current_path(folder.Path());
        work();
        fs::current_path(was);
    };
    damage();
    int writes = 0;
    // Counted on an undisturbed run, so that the loop below reaches every write. The damage is
    // laid down again before each kill.
    inTheFolder([&] { writes = testing_support::WritesIn(repair); });
    ASSERT_GT(writes, 6);
    struct Kill {
        std::string when;
        std::function<void()> work;
        // Each job is expected to be killed unless it says otherwise, as the last one does.
        const char* ending = testing_support::Killed;
    };
    std::vector<Kill> kills;
    // Both ends are included: with 10 writes there are 5 kills between steps, 10 at writes and one
    // job that survives, 16 in all.
    for (int count = 0; count <= 4; ++count) kills.push_back({fmt::format("after {} steps", count), steps(count)});
    for (int write = 1; write <= writes; ++write)
        kills.push_back({fmt::format("at write {} of {}", write, writes), killAtWrite(write)});
    // The count is the whole repair's.
    kills.push_back({"at the write after the last", killAtWrite(writes + 1), testing_support::NoKill});
    for (const auto& [when, work, ending] : kills) {
        SCOPED_TRACE(when);
        damage();
        inTheFolder([&] { EXPECT_EQ(testing_support::RunToKill(work), ending); });
        EXPECT_EQ(Kept(Start()), repaired);
        const std::string kept = *files::ReadIfThere(folder.Path() / "settings.db.damaged-1");
        // The file set aside holds the damaged bytes themselves, not a half-repaired state.
        EXPECT_EQ(kept, file.substr(0, cut));
        EXPECT_EQ(*files::ReadIfThere(folder.Path() / "settings.db.damaged-1-wal"), log);
        // A start that goes on after a kill must not set aside a second copy of the same damage.
        EXPECT_FALSE(fs::exists(folder.Path() / "settings.db.damaged-2"));
    }
}

TEST_F(DamagedStoreTest, AStoreOfAnotherShapeIsKeptAsideAndItsKeysAndValuesSaveAgain) {
    // The job runs later, in the loop over the cases, so it owns a copy of the SQL.
    const auto made = [&](const std::string& sql) {
        return [&, sql] { testing_support::RawStore(folder.Path()).Run(sql); };
    };
    // Makes a sound store whose log path is taken by something that is no file. Opening a pipe for
    // reading can wait for a writer that never comes, so the start must not simply read whatever
    // has the log's name.
    const auto logIs = [&](bool isPipe) {
        return [&, isPipe] {
            testing_support::RawStore(folder.Path()).Create({{"Level", "12"}, {"MoneyAmount", "345"}});
            const std::string log = Store().string() + "-wal";
            if (isPipe)
                ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
            else
                fs::create_directory(log);
        };
    };
    const std::string rows = "INSERT INTO t VALUES ('Level', 12), ('MoneyAmount', 345);";
    // Only the b-tree of a table named settings is read, and only where its records begin with a text key and a
    // value, as they do with columns added after them.
    const Texts both{{"Level", "12"}, {"MoneyAmount", "345"}}, none;
    const struct {
        const char* shape;
        std::function<void()> make;
        Texts kept;
    } cases[] = {
        {"another column",
         made("CREATE TABLE settings (key TEXT PRIMARY KEY, value, extra);"
              "INSERT INTO settings VALUES ('Level', 12, 1), ('MoneyAmount', 345, 2)"),
         both},
        {"the game's table made with another column",
         made("CREATE TABLE settings (key TEXT PRIMARY KEY, value, extra) WITHOUT ROWID;"
              "INSERT INTO settings VALUES ('Level', 12, 1), ('MoneyAmount', 345, 2)"),
         both},
        {"a column added to the game's table, with a row from before and one from after",
         made(std::string(sqlite::SettingsTable) +
              "; INSERT INTO settings VALUES ('Level', 12);"
              "ALTER TABLE settings ADD COLUMN extra; INSERT INTO settings VALUES ('MoneyAmount', 345, 2)"),
         both},
        {"a view",
         made("CREATE TABLE t (key TEXT PRIMARY KEY, value);" + rows +
              "CREATE VIEW settings AS SELECT key, value FROM t"),
         none},
        {"a trigger that aborts",
         made("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
              "INSERT INTO settings VALUES ('Level', 12), ('MoneyAmount', 345);"
              "CREATE TRIGGER no BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END"),
         both},
        // The first row of each key.
        {"no primary key",
         made("CREATE TABLE settings (key TEXT, value);"
              "INSERT INTO settings VALUES ('Level', 12), ('MoneyAmount', 345), ('Level', 3)"),
         both},
        {"a pipe for a log", logIs(true), both},
        {"a folder for a log", logIs(false), both},
    };
    for (const auto& [shape, make, expected] : cases) {
        SCOPED_TRACE(shape);
        // Empties the folder, so that each shape's store is set aside under the number 1 again.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
        make();
        const int saved = TimesLogged("Could not save");
        const int told = TimesLogged("failed its check");
        const StoredValues kept = Kept(Start());
        // Whether SQLite kept it as a number or a text.
        Texts texts;
        for (const auto& [key, value] : kept)
            texts[key] = std::visit([](const auto& content) { return fmt::format("{}", content); }, value);
        // A view keeps nothing, yet its store must still be set aside and replaced by one that can
        // save.
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(TimesLogged("failed its check"), told + 1);
        EXPECT_EQ(TimesLogged("Could not save"), saved);
        EXPECT_TRUE(fs::exists(folder.Path() / "settings.db.damaged-1"));
        // Saving works again, and the next start finds a sound store.
        EXPECT_EQ(Kept(Start()), kept);
        // The count has not moved since the first start, so the second found nothing to repair.
        EXPECT_EQ(TimesLogged("failed its check"), told + 1);
        EXPECT_EQ(testing_support::RawStore(folder.Path()).Check(), "ok");
    }
}

// Half of the rows were written before a column was added, half after, with a third field; a leaf of each kind is cut
// away.
TEST_F(DamagedStoreTest, AStoreWithAColumnAddedCutShortKeepsTheRowsOfBothKindsWhoseBytesSurvive) {
    const Texts rows = Numbered(300);
    Texts before, after;
    // Takes turns, as the sizes are equal before every second row: the first goes to before, the
    // second to after, and so on to 150 each. Neighbouring keys are thus of different kinds and
    // share leaves.
    for (const auto& [key, value] : rows) (before.size() == after.size() ? before : after)[key] = value;
    const testing_support::RawStore raw(folder.Path());
    raw.Create(before);
    std::string sql = "ALTER TABLE settings ADD COLUMN extra; BEGIN;";
    // ALTER TABLE does not rewrite the rows already there, so the old ones keep two fields while
    // these have three.
    for (const auto& [key, value] : after)
        sql += fmt::format("INSERT INTO settings VALUES ('{}', '{}', 3);", key, value);
    raw.Run(sql + "COMMIT");
    testing_support::StoreBytes store(Store());
    ASSERT_EQ(store.Levels(), 2);
    testing_support::Expected expected{.original = testing_support::Values(rows), .fault = "it was cut short"};
    for (const auto& cell : store.Rows()) {
        // Only the last page is cut off, so just its rows are expected to go.
        if (cell.page == store.PageCount()) expected.dropped.insert(cell.key);
    }
    // Tells whether some row of this kind survives, or with false, whether some row is lost. All
    // four answers must be yes, or the cut would not test both kinds.
    const auto ofKind = [&](const Texts& kind, bool survive) {
        return std::ranges::any_of(kind,
                                   [&](const auto& row) { return expected.dropped.contains(row.first) != survive; });
    };
    EXPECT_TRUE(ofKind(before, true) && ofKind(after, true) && ofKind(before, false) && ofKind(after, false))
        << "the cut does not take rows of both kinds and leave rows of both kinds";
    // Bytes 16 and 17 of the header hold the page size, so exactly one page is taken off the end.
    store.Save(Store(), store.bytes.size() - store.Get(16, 2));
    ExpectStart(expected);
}

TEST_F(DamagedStoreTest, AHeaderThatCountsAnyNumberOfPagesCostsNoMoreThanTheFile) {
    const Texts rows = Numbered(100);
    for (const std::size_t pageSize : {4096, 65536}) {
        for (const bool countCounts : {false, true}) {
            SCOPED_TRACE(testing::Message() << pageSize << (countCounts ? ", a count that counts" : ", a stale count"));
            for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
            testing_support::RawStore(folder.Path()).Create(rows, {.pageSize = static_cast<int>(pageSize)});
            std::string bytes = *files::ReadIfThere(Store());
            // The count of pages at byte 28; it counts when the change counter at byte 24 matches that at byte 92.
            for (const std::size_t at : {28, 29, 30, 31}) bytes[at] = '\xff';
            // Only the lowest bytes of the two counters are compared: if byte 95 is 5, byte 27
            // becomes 5 for a count that counts and 6 for a stale one.
            bytes[27] = static_cast<char>(bytes[95] + (countCounts ? 0 : 1));
            // And a fault that SQLite's check finds, which changes no row: the count of a page's lost bytes.
            bytes[pageSize + 7] = 9;
            std::ofstream(Store(), std::ios::binary) << bytes;

            // A page count taken on trust asked for gigabytes.
            const int told = TimesLogged("failed its check");
            // The start runs under limits of memory and time that grow with the file, not with the
            // pages its header claims. Its log count comes back as text in said.
            const testing_support::BoundedRun start = testing_support::RunBounded(
                [&] {
                    Start();
                    return std::to_string(TimesLogged("failed its check"));
                },
                testing_support::StartBudget(bytes.size()), testing_support::StartSeconds());
            if (!start.finished) {
                ADD_FAILURE() << "The start did not finish: " << start.said;
                // Loading the store below has no limits, so it is not tried when the bounded start
                // failed.
                continue;
            }
            // The bounded start has already repaired the store, so this load reads the result.
            const StoredValues kept = Kept(SqliteStorage(folder.Path()).Load());
            EXPECT_EQ(kept.size(), rows.size());
            for (const auto& [key, value] : kept) EXPECT_EQ(value, StoredValue(rows.at(key))) << key;
            EXPECT_EQ(start.said, std::to_string(told + 1)) << "lines that the start logged";
        }
    }
    // Comes last, so that all the checks above have run even where only the time could be bounded.
    if (!testing_support::CanBoundMemory()) GTEST_SKIP() << "The memory was not bounded, only the time";
}

// While the folder is closed to writing, the game must run on what it could read and leave the
// damaged file as it is. Once the folder opens, the next save that succeeds replaces the store
// from memory.
TEST_F(DamagedStoreTest, ADamagedStoreInAFolderThatCannotBeWrittenStaysUntilARepairCanTakeItsPlace) {
    const Texts rows = Numbered(150);
    testing_support::RawStore(folder.Path()).Create(rows);
    const std::string whole = *files::ReadIfThere(Store());
    Cut(whole, whole.size() - 1);
    fs::permissions(folder.Path(), fs::perms(0555));
    // Lives outside the block, because its size is compared after the world and the storage are
    // gone.
    std::string changed;
    {
        // Root ignores permission bits, so the closed folder has to be met as an ordinary user.
        AS_ANOTHER_USER(user);
        SqliteStorage storage(folder.Path());
        World world({.platform = {.storage = &storage}});
        EXPECT_EQ(settings::GetString("setting 00000"), rows.at("setting 00000"));
        EXPECT_EQ(TimesLogged("cannot be replaced"), 1);
        settings::SetString("played", "yes");
        world.Step();
        EXPECT_EQ(TimesLogged("Could not save"), 1);
        // The failed save has not changed a byte of the damaged store.
        EXPECT_EQ(*files::ReadIfThere(Store()), whole.substr(0, whole.size() - 1));

        user.Return();
        // The game holds all that the damaged pages gave: a save reads them no more, so a row that another program
        // wrote into them since does not come back.
        const playtest::TemporaryFolder other;
        Texts planted = rows;
        planted["planted"] = "by another program";
        testing_support::RawStore(other.Path()).Create(planted);
        changed = *files::ReadIfThere(other.Path() / "settings.db");
        // Cut by one byte as well, so the file in place is still damaged when the save comes, but
        // now has a row that the game never read.
        std::ofstream(Store(), std::ios::binary) << changed.substr(0, changed.size() - 1);
        fs::permissions(folder.Path(), fs::perms(0755));
        // A failed save is tried again in later steps, not at once; 300 leave it time to succeed.
        for (int step = 0; step < 300; ++step) world.Step();
        EXPECT_EQ(TimesLogged("Saving works again"), 1);
    }
    const StoredValues stored = SqliteStorage(folder.Path()).Load();
    EXPECT_EQ(stored.at("played"), StoredValue("yes"));
    // The missing byte cost one of the 150 rows and played was added: 150 - 1 + 1 = 150.
    EXPECT_EQ(stored.size(), rows.size());
    EXPECT_FALSE(stored.contains("planted"));
    // What is set aside is the file found at the time of the replacement, the other program's, and
    // not the one first read.
    EXPECT_EQ(fs::file_size(folder.Path() / "settings.db.damaged-1"), changed.size() - 1);
    EXPECT_EQ(TimesLogged("failed its check"), 1);
}

}  // namespace
}  // namespace platform
