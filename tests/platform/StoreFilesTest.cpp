#include <fstream>

#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/storage/Settings.h"
#include "platform/storage/SqliteStorage.h"
#include "playtest/TemporaryFolder.h"
#include "support/AnotherUser.h"
#include "support/RawStore.h"
#include "support/StoreTest.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using sqlite::Beside;
using testing_support::Differences;
using testing_support::Numbered;
using testing_support::Texts;
using testing_support::Values;

/// The files of a store and its logs, and where a symbolic link may lead to them.
class StoreFilesTest : public testing_support::StoreTest {
protected:
    /// Moves the store and its logs into another folder, as `real.db`, and leaves a link to it in their place.
    fs::path BehindALink() const {
        const fs::path real = elsewhere.Path() / "real.db";
        for (const char* ending : {"", "-wal", "-journal"}) {
            if (fs::exists(Beside(Store(), ending))) fs::rename(Beside(Store(), ending), Beside(real, ending));
        }
        fs::create_symlink(LinkTarget(), Store());
        return real;
    }

    /// As the link gives it: from the save folder to the other.
    fs::path LinkTarget() const { return fs::relative(elsewhere.Path() / "real.db", folder.Path()); }

    /// Where the store's name leads, or nothing when it is no link.
    fs::path Link() const {
        std::error_code none;
        return fs::read_symlink(Store(), none);
    }

    /// Empties both folders.
    void Clear() const {
        for (const fs::path& each : {folder.Path(), elsewhere.Path()}) {
            for (const auto& entry : fs::directory_iterator(each)) fs::remove_all(entry);
        }
    }

    playtest::TemporaryFolder elsewhere;
};

TEST_F(StoreFilesTest, ThroughALinkTheStoreIsReadWithTheLogBesideTheFileThatItLeadsTo) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "behind a link" : "in the save folder");
        Clear();
        const Texts rows = testing_support::HalfInTheLog(folder.Path(), 300);
        const fs::path real = linked ? BehindALink() : Store();
        // Killed while the quit wrote its log into the store, after the first page: the log still holds every commit.
        EXPECT_EQ(testing_support::RunToKill([&] {
                      testing_support::KillAtWrite(2);
                      sqlite3* database = nullptr;
                      sqlite3_open(Store().c_str(), &database);
                      sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA wal_checkpoint", nullptr, nullptr,
                                   nullptr);
                  }),
                  testing_support::Killed);
        ASSERT_TRUE(fs::exists(Beside(real, "-wal")));
        const int told = TimesLogged("failed its check");
        EXPECT_EQ(Differences(Kept(Start()), Values(rows)), "");
        EXPECT_EQ(TimesLogged("failed its check"), told);
        EXPECT_EQ(Link(), linked ? LinkTarget() : fs::path());
    }
}

TEST_F(StoreFilesTest, ARepairThroughALinkTakesThePlaceOfTheFileThatItLeadsToAndKeepsTheLink) {
    for (const bool withLog : {false, true}) {
        SCOPED_TRACE(withLog ? "with a log" : "without a log");
        // What the same damage keeps in the save folder itself.
        const auto damage = [&](bool linked) {
            Clear();
            if (withLog)
                testing_support::AFewInTheLog(folder.Path(), 300);
            else
                testing_support::RawStore(folder.Path()).Create(Numbered(300));
            const std::optional<std::string> log = files::ReadIfThere(Beside(Store(), "-wal"));
            fs::resize_file(Store(), testing_support::CutOfAByte(files::Read(Store()), log.value_or("")));
            return linked ? BehindALink() : Store();
        };
        damage(false);
        const StoredValues keptInFolder = Kept(Start());
        ASSERT_FALSE(keptInFolder.empty());

        const fs::path real = damage(true);
        const std::uintmax_t cut = fs::file_size(real);
        const std::optional<std::string> log = files::ReadIfThere(Beside(real, "-wal"));
        ASSERT_EQ(log.has_value(), withLog);
        const int told = TimesLogged("failed its check");
        EXPECT_EQ(Differences(Kept(Start()), keptInFolder), "");
        EXPECT_EQ(TimesLogged("failed its check"), told + 1);

        EXPECT_EQ(Link(), LinkTarget());
        EXPECT_EQ(testing_support::RawStore(folder.Path()).Check(), "ok");
        std::error_code none;
        EXPECT_EQ(fs::file_size(Beside(real, ".damaged-1"), none), cut);
        EXPECT_EQ(files::ReadIfThere(Beside(real, ".damaged-1-wal")), log);
        EXPECT_FALSE(fs::exists(Beside(Store(), ".damaged-1")));
    }
}

// A folder that can be written but not read cannot be opened, and so not synced.
TEST_F(StoreFilesTest, ARepairIsMadeOnlyOnceTheFolderThatHoldsTheStoreIsSynced) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "behind a link" : "in the save folder");
        Clear();
        testing_support::RawStore(folder.Path()).Create(Numbered(150));
        fs::resize_file(Store(), fs::file_size(Store()) - 1);
        const fs::path real = linked ? BehindALink() : Store();
        const std::optional<std::string> damaged = files::ReadIfThere(real);
        fs::permissions(real.parent_path(), fs::perms(0333));
        const std::string cause = fmt::format("cannot open the folder of {} to sync it", real.string());
        const int told = TimesLogged(cause);
        {
            AS_ANOTHER_USER(user);
            EXPECT_GT(SqliteStorage(folder.Path()).Load().size(), 140u);
        }
        fs::permissions(real.parent_path(), fs::perms(0755));
        EXPECT_EQ(TimesLogged("cannot be replaced (" + cause + ": Permission denied)"), told + 1);
        EXPECT_EQ(files::ReadIfThere(real), damaged);
        for (const char* left : {".repairing", ".repaired", ".damaged-1"}) EXPECT_FALSE(fs::exists(Beside(real, left)));

        EXPECT_EQ(Kept(Start()).size(), 150u - 1);
        EXPECT_TRUE(fs::exists(Beside(real, ".damaged-1")));
    }
}

TEST_F(StoreFilesTest, AnEmptyStoreWhoseLogHoldsItsPagesIsReadFromItsLog) {
    // A store made and then cut to nothing, whose one commit since is all in its log. SQLite takes a file of one byte
    // for an empty one too. The log's frames bear out their page size where its header no longer gives it.
    const Texts rows = Numbered(200);
    for (const auto& [left, sizeSpoilt] : {std::pair<std::uintmax_t, bool>{0, false}, {1, false}, {0, true}}) {
        SCOPED_TRACE(fmt::format("{} bytes left{}", left, sizeSpoilt ? ", the log's page size spoilt" : ""));
        Clear();
        testing_support::RawStore(folder.Path()).Create({}, {}, rows);
        const std::string kept = files::ReadIfThere(Store())->substr(0, left);
        fs::resize_file(Store(), left);
        std::string log = *files::ReadIfThere(Beside(Store(), "-wal"));
        if (sizeSpoilt) {
            log[9] = static_cast<char>(log[9] ^ 0x01);
            std::ofstream(Beside(Store(), "-wal"), std::ios::binary) << log;
        }
        const int told = TimesLogged("it is empty, and its pages are in its log");

        EXPECT_EQ(Differences(Kept(Start()), Values(rows)), "");
        EXPECT_EQ(TimesLogged("it is empty, and its pages are in its log"), told + 1);
        EXPECT_EQ(files::ReadIfThere(Beside(Store(), ".damaged-1")), kept);
        EXPECT_EQ(files::ReadIfThere(Beside(Store(), ".damaged-1-wal")), log);
    }
}

TEST_F(StoreFilesTest, AStoreThatCanBeReadButNotWrittenPlaysWithEitherJournalAndSavesOnceItCanBe) {
    // A repaired store keeps a rollback journal until its first commit.
    for (const char* journal : {"WAL", "DELETE"}) {
        SCOPED_TRACE(journal);
        Clear();
        testing_support::RawStore(folder.Path()).Create({{"Level", "12"}});
        testing_support::RawStore(folder.Path()).Run(fmt::format("PRAGMA journal_mode = {}", journal));
        fs::permissions(Store(), fs::perms(0444));
        fs::permissions(folder.Path(), fs::perms(0555));
        const int failed = TimesLogged("Could not save"), works = TimesLogged("Saving works again");
        {
            AS_ANOTHER_USER(user);
            SqliteStorage storage(folder.Path());
            World world({.platform = {.storage = &storage}});
            EXPECT_EQ(settings::GetInt("Level"), 12);
            settings::SetInt("Level", 13);
            world.Step();
            EXPECT_EQ(TimesLogged("Could not save"), failed + 1);

            user.Return();
            fs::permissions(folder.Path(), fs::perms(0755));
            fs::permissions(Store(), fs::perms(0644));
            // Saving tries again every 2 s.
            for (int step = 0; step < 300; ++step) world.Step();
            EXPECT_EQ(TimesLogged("Saving works again"), works + 1);
        }
        EXPECT_EQ(SqliteStorage(folder.Path()).Load(), (StoredValues{{"Level", 13}}));
        EXPECT_EQ(TimesLogged("Could not save"), failed + 1);
    }
}

TEST_F(StoreFilesTest, ALogIsReadWhenTheJournalBesideItIsAFolder) {
    const Texts before = Numbered(290);
    const testing_support::RawStore raw(folder.Path());
    raw.Create(before);
    // Four commits in the log, each of which changes rows that the one before changed too, and adds some.
    Texts newest = before;
    for (int commit = 0; commit < 4; ++commit) {
        Texts changes;
        for (int n = commit * 50; n < commit * 50 + 80; ++n)
            changes[fmt::format("setting {:05}", n)] =
                fmt::format("changed by commit {} {}", commit, std::string(30, 'c'));
        for (int n = 290 + commit * 8; n < std::min(321, 298 + commit * 8); ++n)
            changes[fmt::format("setting {:05}", n)] = fmt::format("added by commit {}", commit);
        raw.Commit(changes);
        for (const auto& [key, value] : changes) newest[key] = value;
    }
    fs::create_directory(Beside(Store(), "-journal"));

    EXPECT_EQ(Differences(Kept(Start()), Values(newest)), "");
}

TEST_F(StoreFilesTest, AStoreThatIsNoRegularFileGoesAsideWithItsLogsOrStopsTheStartWithTheCause) {
    const auto make = [&](bool isPipe) {
        Clear();
        if (isPipe)
            ASSERT_EQ(mkfifo(Store().c_str(), 0600), 0);
        else
            fs::create_directory(Store());
        std::ofstream(Beside(Store(), "-wal")) << "the log";
        std::ofstream(Beside(Store(), "-journal")) << "the journal";
    };
    for (const bool isPipe : {true, false}) {
        SCOPED_TRACE(isPipe ? "a pipe" : "a folder");
        make(isPipe);
        const int told = TimesLogged("is not a regular file, so it was moved to");
        EXPECT_EQ(Kept(Start()), StoredValues());
        EXPECT_EQ(TimesLogged("is not a regular file, so it was moved to"), told + 1);
        const fs::path aside = Beside(Store(), ".damaged-1");
        EXPECT_EQ(fs::is_fifo(aside), isPipe);
        EXPECT_EQ(fs::is_directory(aside), !isPipe);
        EXPECT_EQ(files::ReadIfThere(Beside(aside, "-wal")), "the log");
        EXPECT_EQ(files::ReadIfThere(Beside(aside, "-journal")), "the journal");
        // The new store has no log of the old one's beside it.
        for (const char* log : sqlite::Logs) EXPECT_FALSE(fs::exists(Beside(Store(), log))) << log;
    }

    // Where nothing can be renamed, the start says why, and everything stays where it was.
    make(true);
    fs::permissions(folder.Path(), fs::perms(0555));
    {
        AS_ANOTHER_USER(user);
        SqliteStorage storage(folder.Path());
        World world({.platform = {.storage = &storage}});
        EXPECT_THAT([] { settings::Open(); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr(Store().string()), testing::HasSubstr("Permission denied"))));
    }
    fs::permissions(folder.Path(), fs::perms(0755));
    EXPECT_TRUE(fs::is_fifo(Store()));
    EXPECT_EQ(files::ReadIfThere(Beside(Store(), "-wal")), "the log");
    EXPECT_EQ(files::ReadIfThere(Beside(Store(), "-journal")), "the journal");
    EXPECT_FALSE(fs::exists(Beside(Store(), ".damaged-1")));
}

}  // namespace
}  // namespace platform
