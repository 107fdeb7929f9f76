#include <csignal>
#include <fstream>
#include <memory>
#include <random>

#include <grp.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "platform/storage/SqliteStorage.h"
#include "platform/storage/StoreImage.h"
#include "playtest/TemporaryFolder.h"
#include "support/AnotherUser.h"
#include "support/RawStore.h"
#include "support/StoreBytes.h"
#include "support/StoreTest.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using sqlite::Beside;
using testing::HasSubstr;
using testing_support::Texts;

constexpr std::size_t PageSize = 4096, LogHeaderSize = 32, FrameSize = 24 + PageSize;

/// Where the `n`th frame of a log of pages of 4096 bytes begins, counted from 1.
std::size_t Frame(std::size_t n) {
    return LogHeaderSize + (n - 1) * FrameSize;
}

void Exec(sqlite3* database, const std::string& sql) {
    char* said = nullptr;
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &said) != SQLITE_OK) ADD_FAILURE() << said << ": " << sql;
    sqlite3_free(said);
}

/// Each file's bytes and where each link leads, by path.
using Contents = std::map<fs::path, std::string>;

void AddContents(const fs::path& folder, Contents& contents) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path()] = entry.is_symlink() ? "a link to " + fs::read_symlink(entry.path()).string()
                                                    : *files::ReadIfThere(entry.path());
    }
}

/// The names of the files that are new, gone or changed, in a line: empty when there are none.
std::string Changes(const Contents& before, const Contents& after) {
    std::string said;
    for (const auto& [path, bytes] : before) {
        if (!after.contains(path))
            said += path.filename().string() + " is gone; ";
        else if (after.at(path) != bytes)
            said += path.filename().string() + " changed; ";
    }
    for (const auto& [path, bytes] : after) {
        if (!before.contains(path)) said += path.filename().string() + " is new; ";
    }
    return said;
}

struct Outcome {
    int status = -1;
    std::string output;
};

/// The player's start of a game on the save folder, through the playtest tool, by the user that the process acts as.
Outcome StartOfTheTool(const fs::path& saves) {
    const playtest::TemporaryFolder scripts;
    fs::permissions(scripts.Path(), fs::perms(0755));
    const std::string script = (scripts.Path() / "start.play").string();
    std::ofstream(script) << "start\n";
    const std::string tool = (fs::read_symlink("/proc/self/exe").parent_path() / "playtest").string();
    int output[2];
    if (pipe(output) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        // That user alone, as a shell of theirs would run it.
        const uid_t user = geteuid();
        const gid_t group = getegid();
        // Its group too, with the superuser's rights for that moment where the process had them: a process whose
        // real and effective groups differ cannot read its own /proc, which the sanitizer build's checks need.
        if (user != getuid() && seteuid(0) == 0 && (setgroups(0, nullptr) != 0 || setresgid(group, group, group) != 0))
            _exit(126);
        if (setresuid(user, user, user) != 0) _exit(126);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        execl(tool.c_str(), "playtest", "script", script.c_str(), "--save-dir", saves.c_str(), nullptr);
        _exit(127);
    }
    close(output[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t read; (read = ::read(output[0], buffer, sizeof buffer)) > 0;) outcome.output.append(buffer, read);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
}

/// The save folder's store, and another folder for what a link may lead to.
class StoreLogsTest : public testing_support::StoreTest {
protected:
    /// Expects the start of the game to stop with status 1 and one line that names the store and the cause.
    void ExpectRefused(const std::string& cause) const {
        const Outcome started = StartOfTheTool(folder.Path());
        EXPECT_EQ(started.status, 1) << started.output;
        EXPECT_EQ(std::ranges::count(started.output, '\n'), 1) << started.output;
        EXPECT_THAT(started.output, testing::AllOf(HasSubstr("Cannot open the store " + Store().string() + " ("),
                                                   HasSubstr(cause), HasSubstr("--save-dir")));
    }

    /// Both folders' contents.
    Contents Files() const {
        Contents contents;
        for (const fs::path& each : {folder.Path(), elsewhere.Path()}) AddContents(each, contents);
        return contents;
    }

    void Clear() const {
        for (const fs::path& each : {folder.Path(), elsewhere.Path()}) {
            for (const auto& entry : fs::directory_iterator(each)) fs::remove_all(entry);
        }
    }

    /// Moves the file beside the store into the other folder, and leaves a link to it in its place.
    void LinkElsewhere(const char* ending) const {
        const fs::path real = elsewhere.Path() / Beside(Store(), ending).filename();
        fs::rename(Beside(Store(), ending), real);
        fs::create_symlink(real, Beside(Store(), ending));
    }

    playtest::TemporaryFolder elsewhere;
};

/// A store that keeps a rollback journal, whose game was killed while it committed level 30 and 7,777 coins over
/// level 12 and 5,000 coins: the rows that it changed are then in the file, and their old pages in the journal.
class CutCommitTest : public StoreLogsTest {
protected:
    static StoredValues Before() {
        StoredValues values{{"Level", 12}, {"MoneyAmount", 5000.0f}};
        for (int n = 0; n < 100; ++n) values[fmt::format("filler {:03}", n)] = std::string(1000, 'f');
        return values;
    }

    void KillInACommit() const {
        StoredChanges changes;
        for (const auto& [key, value] : Before()) changes[key] = value;
        SqliteStorage(folder.Path()).Commit(changes);
        testing_support::RawStore(folder.Path()).Run("PRAGMA journal_mode = DELETE");
        // Changing every filler's page as well overflows a cache of a few pages, which SQLite then writes into the
        // file, the oldest first.
        EXPECT_EQ(testing_support::RunToKill([&] {
                      sqlite3* database = nullptr;
                      sqlite3_open(Store().c_str(), &database);
                      Exec(database,
                           "PRAGMA cache_size = 1; BEGIN;"
                           "UPDATE settings SET value = 30 WHERE key = 'Level';"
                           "UPDATE settings SET value = 7777.0 WHERE key = 'MoneyAmount';"
                           "UPDATE settings SET value = upper(value) WHERE key LIKE 'filler%'");
                      raise(SIGKILL);
                  }),
                  testing_support::Killed);
        EXPECT_GT(fs::file_size(Beside(Store(), "-journal")), 0u);
        EXPECT_EQ(InTheFile("Level"), "30");
        EXPECT_EQ(InTheFile("MoneyAmount"), "7777.0");
    }

    /// A setting as SQLite reads the file alone, which a store opened as a file that nothing changes would give.
    std::string InTheFile(const std::string& key) const {
        sqlite3* database = nullptr;
        sqlite3_open_v2(("file:" + Store().string() + "?immutable=1").c_str(), &database,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "SELECT value FROM settings WHERE key = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string value;
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return value;
    }
};

TEST_F(CutCommitTest, ACommitThatCannotBeRolledBackStopsTheStartAndChangesNothing) {
    const fs::path journal = Beside(Store(), "-journal");
    const auto modes = [&](fs::perms saves, fs::perms store, fs::perms journalMode) {
        return [=, this] {
            fs::permissions(folder.Path(), saves);
            fs::permissions(Store(), store);
            fs::permissions(journal, journalMode);
        };
    };
    const auto mended = modes(fs::perms(0755), fs::perms(0644), fs::perms(0644));
    const std::string cut = "its rollback journal holds a commit that a stop cut short, and it cannot be rolled back";
    // A journal spoilt since it was written, at a byte from its start, and written back as it was.
    const auto kept = std::make_shared<std::string>();
    const auto spoil = [&, kept](std::size_t at) {
        return [&, kept, at] {
            *kept = files::Read(journal);
            std::string spoilt = *kept;
            spoilt.at(at) ^= 0x10;
            std::ofstream(journal, std::ios::binary) << spoilt;
        };
    };
    const auto restore = [&, kept] { std::ofstream(journal, std::ios::binary) << *kept; };
    // The first record follows the header's sector of 512 bytes, its page number and a page of 4096 bytes, whose
    // bytes every 200th from the end its sum counts.
    constexpr std::size_t FirstRecord = 512, Counted = FirstRecord + 4 + 4096 - 200;
    const struct {
        const char* name;
        bool anotherUser;
        std::function<void()> block, unblock;
        std::string cause;
    } cases[] = {
        {"a folder and files that cannot be written", true, modes(fs::perms(0555), fs::perms(0644), fs::perms(0644)),
         mended, cut},
        {"a store that can only be read", true, modes(fs::perms(0777), fs::perms(0444), fs::perms(0666)), mended, cut},
        {"a journal that cannot be read", true, modes(fs::perms(0777), fs::perms(0666), fs::perms::none), mended, cut},
        {"a journal that is a link to the real one", false, [&] { LinkElsewhere("-journal"); },
         [&] {
             fs::remove(journal);
             fs::rename(elsewhere.Path() / journal.filename(), journal);
         },
         "its settings.db-journal is a symbolic link, which SQLite does not follow"},
        {"a journal whose header's first byte of its mark was spoilt", false, spoil(3), restore,
         cut + ": its header is spoilt"},
        {"a journal whose header's start of the sums was spoilt", false, spoil(14), restore,
         cut + ": record 1 is spoilt"},
        {"a journal whose first record was spoilt", false, spoil(Counted), restore, cut + ": record 1 is spoilt"},
        {"a journal cut short inside the records that it counts", false,
         [&, kept] {
             *kept = files::Read(journal);
             fs::resize_file(journal, kept->size() / 2);
         },
         restore, cut + ": it was cut short"},
    };
    for (const auto& [name, anotherUser, block, unblock, cause] : cases) {
        SCOPED_TRACE(name);
        Clear();
        fs::permissions(folder.Path(), fs::perms(0755));
        KillInACommit();
        block();
        const auto before = Files();
        {
            std::optional<testing_support::AsAnotherUser> user;
            if (anotherUser) user.emplace();
            if (anotherUser && geteuid() == 0) GTEST_SKIP() << "no other user whom the rights of files bind";
            ExpectRefused(cause);
        }
        EXPECT_EQ(Changes(before, Files()), "");
        unblock();
        EXPECT_EQ(Kept(Start()), Before());
        EXPECT_FALSE(fs::exists(journal));
        EXPECT_FALSE(fs::exists(Beside(Store(), ".damaged-1")));
    }
}

TEST_F(CutCommitTest, ACommitThatCanBeRolledBackIsRolledBackBeforeTheStoreIsRead) {
    for (const bool folderWritable : {true, false}) {
        SCOPED_TRACE(folderWritable ? "in a folder that can be written" : "in a folder that cannot be written");
        Clear();
        fs::permissions(folder.Path(), fs::perms(0755));
        KillInACommit();
        const int lines = TimesLogged("");
        // SQLite can then write the store and its journal, but not remove the journal.
        if (!folderWritable) {
            for (const fs::path& file : {Store(), Beside(Store(), "-journal")}) fs::permissions(file, fs::perms(0666));
            fs::permissions(folder.Path(), fs::perms(0555));
        }
        {
            std::optional<testing_support::AsAnotherUser> user;
            if (!folderWritable) user.emplace();
            if (!folderWritable && geteuid() == 0) GTEST_SKIP() << "no other user whom the rights of files bind";
            EXPECT_EQ(SqliteStorage(folder.Path()).Load(), Before());
        }
        EXPECT_EQ(TimesLogged(""), lines);
        fs::permissions(folder.Path(), fs::perms(0755));
        EXPECT_EQ(Kept(Start()), Before());
        EXPECT_EQ(TimesLogged(""), lines);
        EXPECT_FALSE(fs::exists(Beside(Store(), ".damaged-1")));
    }
}

/// A killed game's store: the file holds the table but no row, and its write-ahead log seven commits, each of one
/// frame of the table's page, up to level 7 and 1,234 coins.
class KilledGameTest : public StoreLogsTest {
protected:
    static StoredValues At(int level) {
        return {{"Level", level}, {"MoneyAmount", level == 7 ? 1234.0f : level * 100.0f}};
    }

    void KillAGame() const {
        Clear();
        sqlite3* database = Opened();
        Exec(database,
             fmt::format("PRAGMA journal_mode = WAL; {}; PRAGMA wal_checkpoint(TRUNCATE)", sqlite::SettingsTable));
        Play(database, 1, 7);
        Kill(database);
        EXPECT_EQ(fs::file_size(Store()), 2 * PageSize);
        EXPECT_EQ(fs::file_size(Log()), Frame(8));
    }

    /// Without the shared-memory file, which a killed game does not leave either.
    sqlite3* Opened() const {
        sqlite3* database = nullptr;
        sqlite3_open(Store().c_str(), &database);
        Exec(database, "PRAGMA locking_mode = EXCLUSIVE");
        return database;
    }

    /// A commit of each level.
    static void Play(sqlite3* database, int first, int last) {
        for (int level = first; level <= last; ++level) {
            const StoredValues values = At(level);
            Exec(database, fmt::format("REPLACE INTO settings VALUES ('Level', {}), ('MoneyAmount', {:.1f})", level,
                                       std::get<float>(values.at("MoneyAmount"))));
        }
    }

    /// Leaves the log as it is.
    static void Kill(sqlite3* database) {
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(database);
    }

    /// A transaction too large for a cache of a few pages writes frames before it commits.
    void KillInALargeCommit() const {
        EXPECT_EQ(testing_support::RunToKill([&] {
                      sqlite3* database = Opened();
                      Exec(database, "PRAGMA cache_size = 1; BEGIN");
                      for (int n = 0; n < 40; ++n)
                          Exec(database, fmt::format("INSERT INTO settings VALUES ('filler {:02}', '{}')", n,
                                                     std::string(1000, 'f')));
                      raise(SIGKILL);
                  }),
                  testing_support::Killed);
        EXPECT_GT(fs::file_size(Log()), Frame(9));
    }

    fs::path Log() const { return Beside(Store(), "-wal"); }

    void ChangeLog(std::size_t at, unsigned char bits) const {
        std::string log = *files::ReadIfThere(Log());
        log.at(at) ^= static_cast<char>(bits);
        std::ofstream(Log(), std::ios::binary) << log;
    }
};

TEST_F(KilledGameTest, ADamagedLogIsKeptAsideAndEveryCommitThatHoldsIsKept) {
    const struct {
        const char* name;
        std::size_t at;
        unsigned char bits;
        const char* said;
    } cases[] = {
        {"a bit of a salt in its header", 21, 0x10, "the header of its write-ahead log is damaged"},
        // The header's sum holds these bytes too: SQLite takes a log whose header is spoilt in them for one not yet
        // written, and writes over it.
        {"the bit of its byte order in its header", 3, 0x01, "the header of its write-ahead log is damaged"},
        {"a bit of its version in its header", 7, 0x01, "the header of its write-ahead log is damaged"},
        {"a bit of its page size in its header", 10, 0x01, "the header of its write-ahead log is damaged"},
        {"a byte inside the page of its second frame", Frame(2) + 24 + 2000, 0x5a,
         "frame 2 of its write-ahead log is damaged"},
        {"a byte of the sum that its second frame stores", Frame(2) + 21, 0x01,
         "frame 2 of its write-ahead log is damaged"},
    };
    for (const auto& [name, at, bits, said] : cases) {
        SCOPED_TRACE(name);
        KillAGame();
        ChangeLog(at, bits);
        const std::string file = *files::ReadIfThere(Store()), log = *files::ReadIfThere(Log());
        const int lines = TimesLogged(""), told = TimesLogged(fmt::format("failed its check ({}", said));

        EXPECT_EQ(Kept(Start()), At(7));
        EXPECT_EQ(TimesLogged(""), lines + 1);
        EXPECT_EQ(TimesLogged(fmt::format("failed its check ({}", said)), told + 1);
        EXPECT_TRUE(files::ReadIfThere(Beside(Store(), ".damaged-1")) == file) << "the store is not kept as it was";
        EXPECT_TRUE(files::ReadIfThere(Beside(Store(), ".damaged-1-wal")) == log) << "the log is not kept as it was";
        EXPECT_EQ(testing_support::RawStore(folder.Path()).Check(), "ok");
    }
}

// A size that no page can have was spoilt, and the log's frames bear out the size that it was.
TEST_F(KilledGameTest, AStoreWhosePageSizeWasSpoiltIsReadWithTheSizeOfItsLog) {
    KillAGame();
    std::string file = *files::ReadIfThere(Store());
    file[17] = static_cast<char>(file[17] ^ 0x80);
    std::ofstream(Store(), std::ios::binary) << file;
    const int told = TimesLogged("failed its check");

    EXPECT_EQ(Kept(Start()), At(7));
    EXPECT_EQ(TimesLogged("failed its check"), told + 1);
    EXPECT_TRUE(files::ReadIfThere(Beside(Store(), ".damaged-1")) == file) << "the store is not kept as it was";
}

// The game saves a long record, which grows the store by its overflow pages, and is killed in its next commit. The
// last committed frame, a page of the record that the store did not have before, is spoilt where the record has
// ended: the frames that the kill left still go on from its sum, and every row of that commit holds.
TEST_F(KilledGameTest, ASpoiltFrameThatGrowsTheStoreStillCommits) {
    KillAGame();
    const std::string record = std::string(30000, 'r');
    EXPECT_EQ(testing_support::RunToKill([&] {
                  SqliteStorage storage(folder.Path());
                  storage.Load();
                  storage.Commit({{"previous_game", record}, {"Level", 8}, {"MoneyAmount", 800.0f}});
                  raise(SIGKILL);
              }),
              testing_support::Killed);
    KillInALargeCommit();
    const std::string log = *files::ReadIfThere(Log());
    std::size_t commit = 0;
    for (std::size_t n = 8; Frame(n + 1) <= log.size(); ++n) {
        if (BigEndian(log, Frame(n) + 4, 4) != 0) commit = n;
    }
    ASSERT_GT(commit, 7u);
    ASSERT_GT(BigEndian(log, Frame(commit), 4), 2u) << "the commit does not end on a page of the record";
    ChangeLog(Frame(commit) + 24 + PageSize - 1, 0x5a);

    const StoredValues kept = Kept(Start());
    EXPECT_EQ(kept.at("Level"), StoredValue(8));
    EXPECT_EQ(kept.at("MoneyAmount"), StoredValue(800.0f));
    EXPECT_EQ(kept.at("previous_game"), StoredValue(record));
    EXPECT_EQ(TimesLogged(fmt::format("failed its check (frame {} of its write-ahead log is damaged", commit)), 1);
}

// A byte of the last commit's page, in its free space, after which the frames that the kill left still go on from
// the frame's sum. Worked back through the sum, 0x82 there reads as a commit size of 0 and the page as it is: nobody
// can tell whether the frame ended a commit, and the log ends before it. Other values read as a spoilt page.
TEST_F(KilledGameTest, ALastCommitThatItsSumTellsNoCommitEndsTheLogBeforeIt) {
    for (const auto& [value, level] : {std::pair{0x82, 6}, std::pair{0x5a, 7}}) {
        SCOPED_TRACE(value);
        KillAGame();
        KillInALargeCommit();
        const std::string log = *files::ReadIfThere(Log());
        ASSERT_EQ(BigEndian(log, Frame(7) + 4, 4), 2u);
        ASSERT_EQ(log[Frame(7) + 24 + 383], 0);
        ChangeLog(Frame(7) + 24 + 383, static_cast<unsigned char>(value));
        const int told = TimesLogged("failed its check (frame 7 of its write-ahead log is damaged");

        EXPECT_EQ(Kept(Start()), At(level));
        EXPECT_EQ(TimesLogged("failed its check (frame 7 of its write-ahead log is damaged"), told + 1);
    }
}

// The last commit's size made one that the store cannot have, and a byte of its page spoilt as well, so that its sum
// tells neither: nobody can tell whether the frame ended a commit, and the log ends before it. The same size on a
// frame of the commit that the kill cut short commits nothing.
TEST_F(KilledGameTest, AFrameWhoseSizeAndPageWereSpoiltCommitsNothing) {
    for (const auto& [frame, level] : {std::pair{7, 6}, std::pair{8, 7}}) {
        SCOPED_TRACE(frame);
        KillAGame();
        KillInALargeCommit();
        ChangeLog(Frame(frame) + 4, 0x80);
        ChangeLog(Frame(frame) + 24 + 383, 0x5a);
        const int told =
            TimesLogged(fmt::format("failed its check (frame {} of its write-ahead log is damaged", frame));

        const StoredValues kept = Kept(Start());
        EXPECT_EQ(kept.at("Level"), StoredValue(level));
        EXPECT_FALSE(kept.contains("filler 00"));
        EXPECT_EQ(TimesLogged(fmt::format("failed its check (frame {} of its write-ahead log is damaged", frame)),
                  told + 1);
    }
}

// The frames of a commit that a kill cut short, one of whose pages is changed so that its sum works back to a commit
// size that the store can have: no value of that commit is kept.
TEST_F(KilledGameTest, AFrameThatItsSumTellsACommitCommitsNothingThatWasNot) {
    KillAGame();
    sqlite3* database = Opened();
    Exec(database, "BEGIN");
    for (int n = 0; n < 40; ++n)
        Exec(database, fmt::format("INSERT INTO settings VALUES ('filler {:02}', '{}')", n, std::string(1000, 'f')));
    Exec(database, "COMMIT");
    Kill(database);
    EXPECT_EQ(testing_support::RunToKill([&] {
                  sqlite3* killed = Opened();
                  Exec(killed, "PRAGMA cache_size = 1; BEGIN");
                  Exec(killed,
                       fmt::format("UPDATE settings SET value = '{}' WHERE key = 'filler 00'", std::string(1000, 'g')));
                  for (int n = 0; n < 40; ++n)
                      Exec(killed,
                           fmt::format("INSERT INTO settings VALUES ('z {:02}', '{}')", n, std::string(1000, 'h')));
                  raise(SIGKILL);
              }),
              testing_support::Killed);
    const std::string log = *files::ReadIfThere(Log());
    ASSERT_EQ(BigEndian(log, Frame(56), 4), 12u) << "the cut commit's second frame is not the page of 'filler 00'";
    ASSERT_EQ(BigEndian(log, Frame(56) + 4, 4), 0u);
    // Worked back through the sum, this reads as a commit size of 47, the store's.
    std::string changed = log;
    changed[Frame(56) + 24 + 767] = static_cast<char>(changed[Frame(56) + 24 + 767] + 81);
    std::ofstream(Log(), std::ios::binary) << changed;

    const StoredValues kept = Kept(Start());
    EXPECT_EQ(kept.at("filler 00"), StoredValue(std::string(1000, 'f')));
    EXPECT_FALSE(kept.contains("z 00"));
}

TEST_F(KilledGameTest, ALogThatAWriteLeftIsReadAsSQLiteReadsItAndIsNoDamage) {
    const struct {
        const char* name;
        std::function<void()> change;
        int level;
    } cases[] = {
        {"cut inside its last frame", [&] { fs::resize_file(Log(), Frame(7) + 24 + PageSize / 2); }, 6},
        {"with the frames of a commit that a kill cut short", [&] { KillInALargeCommit(); }, 7},
        {"with the frames of a commit that a kill cut short, after a commit written over the first of them",
         [&] {
             // A game killed while it saved a long record, and the next game killed after one save.
             EXPECT_EQ(testing_support::RunToKill([&] {
                           SqliteStorage storage(folder.Path());
                           storage.Load();
                           testing_support::KillAtWrite(9);
                           storage.Commit({{"previous_game", std::string(30000, 'r')}});
                       }),
                       testing_support::Killed);
             EXPECT_GT(fs::file_size(Log()), Frame(11));
             EXPECT_EQ(testing_support::RunToKill([&] {
                           SqliteStorage storage(folder.Path());
                           storage.Load();
                           storage.Commit({{"Level", 8}, {"MoneyAmount", 800.0f}});
                           raise(SIGKILL);
                           raise(SIGKILL);
                       }),
                       testing_support::Killed);
         },
         8},
        {"with frames of an older salt after its last commit",
         [&] {
             // Once the log is all in the store, the next commit writes it again from its start, with new salts.
             const std::string before = *files::ReadIfThere(Log());
             sqlite3* database = Opened();
             Exec(database, "PRAGMA wal_checkpoint");
             Play(database, 8, 9);
             Kill(database);
             const std::string after = *files::ReadIfThere(Log());
             EXPECT_EQ(after.size(), before.size());
             EXPECT_NE(after.substr(16, 8), before.substr(16, 8));
             EXPECT_EQ(after.substr(Frame(3)), before.substr(Frame(3)));
         },
         9},
        {"with bytes of no frame after its last commit",
         [&] {
             std::mt19937 random(5);
             std::string garbage(3 * FrameSize, '\0');
             for (char& byte : garbage) byte = static_cast<char>(random());
             std::ofstream(Log(), std::ios::binary | std::ios::app) << garbage;
         },
         7},
    };
    for (const auto& [name, change, level] : cases) {
        SCOPED_TRACE(name);
        KillAGame();
        change();
        const int lines = TimesLogged("");
        EXPECT_EQ(Kept(Start()), At(level));
        EXPECT_EQ(TimesLogged(""), lines);
        EXPECT_FALSE(fs::exists(Beside(Store(), ".damaged-1")));
    }
}

TEST_F(KilledGameTest, ALogOrJournalThatIsALinkStopsTheStartAndChangesNothing) {
    const fs::path journal = Beside(Store(), "-journal");
    const struct {
        const char* name;
        const char* ending;
        std::function<void()> block, unblock;
    } cases[] = {
        {"a log moved elsewhere", "-wal", [&] { LinkElsewhere("-wal"); },
         [&] {
             fs::remove(Log());
             fs::rename(elsewhere.Path() / Log().filename(), Log());
         }},
        {"a journal that is not there", "-journal", [&] { fs::create_symlink(elsewhere.Path() / "gone", journal); },
         [&] { fs::remove(journal); }},
    };
    for (const auto& [name, ending, block, unblock] : cases) {
        SCOPED_TRACE(name);
        KillAGame();
        block();
        const Contents before = Files();
        ExpectRefused(fmt::format("its settings.db{} is a symbolic link, which SQLite does not follow", ending));
        EXPECT_EQ(Changes(before, Files()), "");
        unblock();
        EXPECT_EQ(Kept(Start()), At(7));
    }
}

// A store of several leaves, whose log changes a row on each of three of them in one commit, and then, or not, the
// row on the first of them again. A byte of the first frame's page is spoilt between the page's pointers and its cells,
// where no row lies: the page, spoilt or held again by a later frame, still gives every row. Worked back through the
// sum, a change of the top bit of every third word from the second reads as a change of the frame's page number alone,
// by 128. Where the store has no such page, the frame still holds its own; where it has, nobody can tell which of the
// two pages the frame held, and neither is read, unless a later frame holds it.
TEST_F(StoreLogsTest, ASpoiltFrameIsReadAsADamagedPageAndDropsOnlyTheRowsThatTheDamageLiesOn) {
    enum Spoilt { InTheMiddle, LikeItsNumber, LikeAnotherPage };
    for (const bool heldAgain : {true, false}) {
        for (const Spoilt spoilt : {InTheMiddle, LikeItsNumber, LikeAnotherPage}) {
            SCOPED_TRACE(fmt::format("{}, {}", heldAgain ? "held again" : "not held again", static_cast<int>(spoilt)));
            Clear();
            Texts rows = testing_support::Numbered(300);
            // A chain of pages, written after the leaves, that takes the store beyond the first leaf's number and 128.
            const std::string longest = "zz longest";
            if (spoilt == LikeAnotherPage) rows[longest] = std::string(700000, 'z');
            const testing_support::RawStore raw(folder.Path());
            raw.Create(rows);
            const testing_support::StoreBytes file(Store());
            const std::vector<testing_support::StoreBytes::Page> leaves = file.Leaves();
            ASSERT_GE(leaves.size(), 3u);
            const std::vector<testing_support::StoreBytes::Cell> cells = file.Rows();
            std::map<testing_support::StoreBytes::Page, std::vector<std::string>> onPage;
            for (const auto& cell : cells) onPage[cell.page].push_back(cell.key);
            Texts changes;
            for (int n = 0; n < 3; ++n) changes[onPage[leaves[n]].back()] = fmt::format("changed by the log {}", n);
            raw.Commit(changes);
            if (heldAgain) raw.Commit({{onPage[leaves[0]].back(), "changed again"}});
            for (const auto& [key, value] : changes) rows[key] = value;
            if (heldAgain) rows[onPage[leaves[0]].back()] = "changed again";

            std::string log = *files::ReadIfThere(Beside(Store(), "-wal"));
            ASSERT_EQ(BigEndian(log, Frame(1), 4), leaves[0]);
            const std::size_t page = Frame(1) + 24, pointersEnd = 8 + 2 * BigEndian(log, page + 3, 2);
            const std::size_t content = BigEndian(log, page + 5, 2);
            ASSERT_EQ(BigEndian(log, 0, 4), 0x377f0682u) << "the log's words are not little-endian";
            const std::size_t at =
                spoilt == InTheMiddle ? (pointersEnd + content) / 2 : content - 1 - (content - 1 - 19) % 12;
            ASSERT_LT(pointersEnd, at);
            ASSERT_LT(at, content);
            log[page + at] ^= spoilt == InTheMiddle ? 0x5a : 0x80;
            std::ofstream(Beside(Store(), "-wal"), std::ios::binary) << log;
            if (spoilt == LikeAnotherPage) {
                const auto chain = std::ranges::find(cells, longest, &testing_support::StoreBytes::Cell::key);
                ASSERT_NE(chain, cells.end());
                ASSERT_NE(std::ranges::count(chain->overflow, leaves[0] + 128), 0);
                rows.erase(longest);
                for (const std::string& key : onPage[leaves[0]]) {
                    if (!heldAgain) rows.erase(key);
                }
            }

            const int told = TimesLogged("failed its check (frame 1 of its write-ahead log is damaged");
            EXPECT_EQ(testing_support::Differences(Kept(Start()), testing_support::Values(rows)), "");
            EXPECT_EQ(TimesLogged("failed its check (frame 1 of its write-ahead log is damaged"), told + 1);
            EXPECT_TRUE(files::ReadIfThere(Beside(Store(), ".damaged-1-wal")) == log)
                << "the log is not kept as it was";
        }
    }
}

}  // namespace
}  // namespace platform
