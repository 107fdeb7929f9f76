/*
 * Checks that settings survive from one run of a game to the next in an SQLite store, including
 * when runs are killed, files are damaged or opening and writing fail. Most tests play a short run
 * on a temporary folder, let it end, then open the store afresh and compare what it holds. The
 * order matters, because a store that is open in one storage turns a second one away. Other checks
 * count lines of the log, or look at the files left in the folder. Some tests change state of the
 * whole process, such as limits, the umask or SQLite's system calls, and put it back before they
 * go on.
 */
#include <csignal>
#include <fstream>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/storage/Settings.h"
#include "platform/storage/SqliteStorage.h"
#include "playtest/TemporaryFolder.h"
#include "support/AnotherUser.h"
#include "support/EngineTest.h"
#include "support/RawStore.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so each starts with an empty folder of its own,
// while several runs within one test share that folder.
class StorageTest : public testing_support::CheckedTest {
protected:
    /// One run of a game on the folder.
    void Run(const std::function<void(World&)>& play) const {
        // The storage is declared before the world, so the world is destroyed first and can still
        // save through it. Settings changed after the last step rely on this: several tests set a
        // value, take no step and still find it stored.
        SqliteStorage storage(folder.Path());
        World world({.platform = {.storage = &storage}});
        play(world);
    }

    // Opens a storage of its own, so call it only once the run has ended: inside Run the folder is
    // already held and the constructor throws.
    StoredValues Stored() const { return SqliteStorage(folder.Path()).Load(); }

    playtest::TemporaryFolder folder;
};

TEST_F(StorageTest, ValuesKeepTheirKindsAcrossRuns) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // It counts 24 bytes up to the zero, the zero itself and two for the é in UTF-8: 27. The quote
    // would break any SQL that pasted the key or value in.
    const std::string awkward("12'; DROP TABLE settings\0é", 27);
    Run([&](World& world) {
        settings::SetInt("gone", 1);
        // The step saves "gone" first, so the deletion has to remove a stored row and not merely
        // cancel a change still waiting.
        world.Step();
        settings::Delete("gone");
        settings::SetInt("int", -7);
        settings::SetFloat("float", 3.25f);
        settings::SetString(awkward, awkward);
    });
    EXPECT_EQ(Stored(), (StoredValues{{"int", -7}, {"float", 3.25f}, {awkward, awkward}}));
    // And the next run reads each as it was set: a float that had become an integer would lose its fraction.
    Run([&](World&) {
        EXPECT_EQ(settings::GetInt("int"), -7);
        EXPECT_EQ(settings::GetFloat("float"), 3.25f);
        EXPECT_EQ(settings::GetString(awkward), awkward);
        EXPECT_FALSE(settings::Has("gone"));
    });
}

TEST_F(StorageTest, ANumberReadsAsItselfWhateverKindSQLiteKeptItAs) {
    constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
    // No case yields -1 as its number, so a result of -1 can only be the default.
    constexpr int IntDefault = -1;
    constexpr float FloatDefault = -1, Widest = std::numeric_limits<float>::max();
    // A number out of range is clamped and logged: 2147483648 is one more than Max, so it reads as
    // Max. 12.5 is logged because the int loses its fraction, while 12.0 loses nothing and is not.
    // An infinity, such as 9e999 becomes in SQLite, and anything that is no number give the
    // default.
    const struct {
        const char* stored;
        int asInt;
        float asFloat;
        bool said;  ///< Whether the log names the key.
    } cases[] = {
        {"5000", 5000, 5000, false},
        {"12.0", 12, 12, false},
        {"'12'", 12, 12, false},
        {"' 12.5 '", 12, 12.5f, true},
        {"-2147483648", Min, static_cast<float>(Min), false},
        {"2147483648", Max, static_cast<float>(Max), true},
        {"-9000000000", Min, static_cast<float>(Min), true},
        {"3e9", Max, 3e9f, true},
        {"1e30", Max, 1e30f, true},
        {"1e300", Max, Widest, true},
        {"-1e300", Min, -Widest, true},
        {"9e999", IntDefault, FloatDefault, true},
        {"-9e999", IntDefault, FloatDefault, true},
        {"'inf'", IntDefault, FloatDefault, true},
        {"'12 coins'", IntDefault, FloatDefault, true},
        {"''", IntDefault, FloatDefault, true},
        {"NULL", IntDefault, FloatDefault, true},
        {"x'00'", IntDefault, FloatDefault, true},
        {"char(27) || '[2J'", IntDefault, FloatDefault, true},
    };
    const testing_support::RawStore raw(folder.Path());
    const auto key = [](int n) { return fmt::format("key {}", n); };
    // The second argument is an SQL expression, not a plain value, which is how a case can store a
    // null, a blob or a control character.
    for (int n = 0; n < std::ssize(cases); ++n) raw.Put(key(n), cases[n].stored);
    std::vector<std::string> rows;
    for (int n = 0; n < std::ssize(cases); ++n) rows.push_back(raw.Row(key(n)));

    Run([&](World& world) {
        for (int n = 0; n < std::ssize(cases); ++n) {
            // Four reads of a key, two of each kind, may give one line in the log at most.
            for (int read = 0; read < 2; ++read) {
                EXPECT_EQ(settings::GetInt(key(n), IntDefault), cases[n].asInt) << cases[n].stored;
                EXPECT_EQ(settings::GetFloat(key(n), FloatDefault), cases[n].asFloat) << cases[n].stored;
            }
            // The quotes are part of what is searched for, so that 'key 1' is not also found in
            // 'key 10'.
            EXPECT_EQ(TimesLogged(fmt::format("'{}'", key(n))), cases[n].said ? 1 : 0) << cases[n].stored;
        }
        // Control characters are written out, not sent to the terminal.
        EXPECT_EQ(TimesLogged(R"(the text "\x00")"), 1);
        EXPECT_EQ(TimesLogged(R"(the text "\x1b[2J")"), 1);
        // Gives a changed value the chance to be saved, so that the comparison of rows after the
        // run means something.
        world.Step();
    });
    // Reading wrote nothing back.
    for (int n = 0; n < std::ssize(cases); ++n) EXPECT_EQ(raw.Row(key(n)), rows[n]) << cases[n].stored;
}

TEST_F(StorageTest, AStoredKeyThatTheLogNamesIsWrittenOutAndCutShort) {
    const std::string escape = "\x1b[2J\a";
    const std::string huge(5'000'000, 'k');
    const testing_support::RawStore raw(folder.Path());
    // Beyond the range of an int as SQLite reads it, and a text that is no number as the game reads it.
    for (const std::string& key : {escape + "whole", huge + "whole"}) raw.Put(key, "2147483648");
    for (const std::string& key : {escape + "text", huge + "text"}) raw.Put(key, "'lots'");

    Run([&](World&) {
        // Only the keys with a text are read here. The lines about the "whole" keys, expected
        // below, must come without any read of them.
        for (const std::string& key : {escape + "text", huge + "text"}) EXPECT_EQ(settings::GetFloat(key, 2), 2);
    });
    EXPECT_EQ(TimesLogged(R"(The setting '\x1b[2J\x07whole' holds 2147483648)"), 1);
    EXPECT_EQ(TimesLogged(R"(The setting '\x1b[2J\x07text' holds the text "lots")"), 1);
    const std::string cut = std::string(40, 'k') + "...' holds ";
    EXPECT_EQ(TimesLogged(cut + "2147483648"), 1);
    EXPECT_EQ(TimesLogged(cut + R"(the text "lots")"), 1);
    EXPECT_EQ(TimesLogged("\x1b"), 0);
    EXPECT_EQ(TimesLogged("\a"), 0);
    // Together with the cut text above, this fixes the length: 40 letters are shown, and 41 in a
    // row appear nowhere.
    EXPECT_EQ(TimesLogged(std::string(41, 'k')), 0);
}

// Each step lowers "coins" and raises "purchases" by one, so in any whole step one is the negative
// of the other. Values such as -4 and 3 would show a step written in part.
TEST_F(StorageTest, AProcessKilledWhileCommittingLeavesWholeSteps) {
    for (int attempt = 0; attempt < 25; ++attempt) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        // The child's loop has no end, so it does not go on into the parent's half of the test.
        if (child == 0) {
            Run([&](World& world) {
                for (;;) {
                    settings::SetInt("coins", settings::GetInt("coins") - 1);
                    // The length alternates between 20000 and 20001, so the value differs at each
                    // step and has to be written again. Its size spreads a commit over several
                    // pages, which gives the kill more to interrupt.
                    settings::SetString("filler", std::string(20000 + Time::StepCount() % 2, 'x'));
                    settings::SetInt("purchases", settings::GetInt("purchases") + 1);
                    world.Step();
                    // Closing the pipe tells the parent that the first step is done.
                    if (Time::StepCount() == 1) close(started[1]);
                }
            });
        }
        // The parent must close its own copy of the writing end, or the read below would wait
        // forever: a pipe reports its end only when no writer is left.
        close(started[1]);
        char nothing;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // Moves the kill from 0 to 9.6 milliseconds after the signal, to catch the child at
        // different points of its work.
        usleep(attempt * 400);
        kill(child, SIGKILL);
        int status = 0;
        // Waiting also makes sure that the child is gone and its hold on the store released before
        // Stored opens it.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game had stopped by itself";

        const StoredValues stored = Stored();
        // The store is kept between attempts and each child finishes at least one step, so attempt
        // 0 leaves at least 1 purchase, attempt 1 at least 2, and so on.
        ASSERT_GT(std::get<int>(stored.at("purchases")), attempt);
        ASSERT_EQ(std::get<int>(stored.at("coins")), -std::get<int>(stored.at("purchases")));
    }
}

TEST_F(StorageTest, DamagedStoresAreMovedAsideAndNeverOverwritten) {
    for (const char* rubbish : {"the first of two files that are no database", "and the second of them"}) {
        // Opening the stream empties the file, so the second round also wipes the good store that
        // the first one made. That is why "Level" ends as 1 and not 2.
        std::ofstream(folder.Path() / "settings.db") << rubbish;
        Run([](World&) { settings::SetInt("Level", settings::GetInt("Level") + 1); });
    }
    EXPECT_EQ(Stored(), (StoredValues{{"Level", 1}}));
    EXPECT_EQ(TimesLogged("was moved to"), 2);
    EXPECT_EQ(fs::file_size(folder.Path() / "settings.db.damaged-1"), 43u);
    EXPECT_EQ(fs::file_size(folder.Path() / "settings.db.damaged-2"), 22u);
}

TEST_F(StorageTest, AStoreCutShortIsMovedAsideAndWhatCanStillBeReadIsKept) {
    // Two pages: the first holds the table's schema, the second its rows, from the end of the page backwards.
    StoredValues written;
    StoredChanges changes;
    for (int n = 0; n < 40; ++n) {
        const std::string key = fmt::format("setting {:02}", n);
        written[key] = n % 2 ? StoredValue(n) : StoredValue(std::string(50, static_cast<char>('a' + n % 26)));
        changes[key] = written[key];
    }
    // The storage is a temporary that closes at the end of this statement, before the file is
    // measured and copied.
    SqliteStorage(folder.Path()).Commit(changes);
    const fs::path store = folder.Path() / "settings.db";
    ASSERT_EQ(fs::file_size(store), 8192u);
    const playtest::TemporaryFolder sound;
    fs::copy_file(store, sound.Path() / "settings.db");

    // With pages of 4096 bytes, 8000 and 7500 cut into the rows at the end of the second page and
    // leave some whole. 5000 leaves just the first 904 bytes of that page, which the rows do not
    // reach.
    const struct {
        std::uintmax_t size;
        bool somethingKept;
    } cases[] = {{8000, true}, {7500, true}, {5000, false}, {4500, false}};
    for (const auto& [size, somethingKept] : cases) {
        SCOPED_TRACE(size);
        // Removes what the last case left, so that the file moved aside is again named
        // "damaged-1".
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
        fs::copy_file(sound.Path() / "settings.db", store);
        fs::resize_file(store, size);
        // The log is counted over the whole test, so each case compares with the count before its
        // run.
        const int logged = TimesLogged("failed its check");

        Run([](World&) { settings::SetInt("Level", 2); });

        EXPECT_EQ(TimesLogged("failed its check"), logged + 1);
        EXPECT_EQ(fs::file_size(folder.Path() / "settings.db.damaged-1"), size);
        EXPECT_EQ(testing_support::RawStore(folder.Path()).Check(), "ok");
        StoredValues kept = Stored();
        // Takes out the setting made by the run itself, which leaves only what was rescued from
        // the damaged file.
        EXPECT_EQ(kept.extract("Level").mapped(), StoredValue(2));
        for (const auto& [key, value] : kept) EXPECT_EQ(written.at(key), value) << key;
        EXPECT_EQ(!kept.empty(), somethingKept);
        // More than 0 and not exactly 1, because two cases rescue nothing and log the same count.
        EXPECT_GT(TimesLogged(fmt::format("; {} settings could still be read", kept.size())), 0);
    }
}

TEST_F(StorageTest, AStoreThatCannotBeOpenedStopsTheStartWithOneLineAndIsLeftAsItIs) {
    const fs::path deep = [&] {
        // Past the length of a path that SQLite opens.
        fs::path path = folder.Path() / "long";
        while (path.string().size() < 500) path /= "a-folder-with-a-long-name";
        return path;
    }();
    const fs::path closed = folder.Path() / "closed";
    // For SQLite alone: the sanitizers need descriptors of their own, so a limit on the process would upset them.
    const auto outOfDescriptors = [] {
        // The plus turns the lambda into a plain function pointer, which the cast below needs.
        const auto refused = +[](const char*, int, int) {
            errno = EMFILE;
            return -1;
        };
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(refused));
    };
    const auto withDescriptors = [] {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        // A null pointer puts SQLite's own call back. The replacement holds for the whole process,
        // so leaving it would break later opens.
        files->xSetSystemCall(files, "open", nullptr);
    };
    const auto closedStore = [&] { fs::permissions(closed / "settings.db", fs::perms::none); };
    const auto openStore = [&] { fs::permissions(closed / "settings.db", fs::perms(0644)); };
    const struct {
        fs::path folder;
        const char* cause;
        std::function<void()> block, unblock;
    } cases[] = {
        {folder.Path(), "Too many open files", outOfDescriptors, withDescriptors},
        {closed, "Permission denied", closedStore, openStore},
        {deep, "unable to open", [] {}, [] {}},
    };
    fs::permissions(folder.Path(), fs::perms(0777));
    SqliteStorage(folder.Path()).Commit({{"Level", 40}});
    const std::string bytes = *files::ReadIfThere(folder.Path() / "settings.db");
    for (const auto& [where, cause, block, unblock] : cases) {
        SCOPED_TRACE(cause);
        const fs::path store = where / "settings.db";
        fs::create_directories(where);
        std::ofstream(store, std::ios::binary) << bytes;
        block();
        {
            // Permission bits do not hold back root, so the attempt is made as another user. The
            // blocking and unblocking stay outside this scope, since only the owner or root may
            // change the permissions.
            AS_ANOTHER_USER(user);
            // Building the storage and the world has to succeed here; the error is expected from
            // opening the settings.
            SqliteStorage storage(where);
            World world({.platform = {.storage = &storage}});
            EXPECT_THAT([] { settings::Open(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                      testing::StartsWith("Cannot open the store " + store.string()),
                                                      testing::HasSubstr(cause), testing::HasSubstr("--save-dir"))));
        }
        // Must come before the comparison, which could not read a file whose permissions are still
        // taken away.
        unblock();
        EXPECT_EQ(*files::ReadIfThere(store), bytes);
        EXPECT_FALSE(fs::exists(where / "settings.db.damaged-1"));
    }
    EXPECT_EQ(Stored(), (StoredValues{{"Level", 40}}));
}

TEST_F(StorageTest, ASecondCopyIsTurnedAway) {
    Run([&](World&) { EXPECT_THROW(SqliteStorage second(folder.Path()), std::runtime_error); });
}

TEST_F(StorageTest, ACopyThatReachesTheStoreThroughALinkIsTurnedAwayWhicheverStartsFirst) {
    Run([](World&) { settings::SetInt("Level", 12); });
    const playtest::TemporaryFolder elsewhere;
    const fs::path& other = elsewhere.Path();
    fs::create_directory_symlink(folder.Path(), other / "linked folder");
    fs::create_directories(other / "absolute");
    fs::create_symlink(folder.Path() / "settings.db", other / "absolute" / "settings.db");
    fs::create_directories(other / "relative");
    // A relative link is resolved from the folder that holds it, so the path is worked out from
    // there.
    fs::create_symlink(fs::relative(folder.Path() / "settings.db", other / "relative"),
                       other / "relative" / "settings.db");
    // A link to the link, and one that leads to a store not made yet.
    fs::create_directories(other / "chain");
    fs::create_symlink(other / "relative" / "settings.db", other / "chain" / "settings.db");
    fs::create_directories(other / "new" / "store");
    fs::create_directories(other / "ahead");
    fs::create_symlink(other / "new" / "store" / "settings.db", other / "ahead" / "settings.db");

    const std::pair<fs::path, fs::path> cases[] = {
        {other / "linked folder", folder.Path()},   {other / "absolute", folder.Path()},
        {other / "relative", folder.Path()},        {other / "chain", folder.Path()},
        {other / "ahead", other / "new" / "store"},
    };
    for (const auto& [linking, real] : cases) {
        {
            // The inner scope lets go of the store before the order is reversed; otherwise the
            // next storage would be the one turned away.
            SqliteStorage first(real);
            EXPECT_THROW(SqliteStorage second(linking), std::runtime_error) << linking;
        }
        SqliteStorage first(linking);
        EXPECT_THROW(SqliteStorage second(real), std::runtime_error) << linking;
    }
    EXPECT_EQ(Stored(), (StoredValues{{"Level", 12}}));
}

TEST_F(StorageTest, OnAFullDiskPlayGoesOnAndTheChangesAreWrittenOnceThereIsRoom) {
    Run([](World&) { settings::SetInt("Level", 4); });
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 0. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    const rlimit full{0, roomy.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Run([&](World& world) {
        settings::SetInt("Level", settings::GetInt("Level") + 1);
        for (int step = 0; step < 600; ++step) {
            // The first 300 steps run without room and the rest with it. One line for each change
            // of state is expected, not one for each failed try.
            if (step == 300) setrlimit(RLIMIT_FSIZE, &roomy);
            world.Step();
        }
        EXPECT_EQ(TimesLogged("Could not save"), 1);
        EXPECT_EQ(TimesLogged("Saving works again"), 1);
    });
    EXPECT_EQ(Stored(), (StoredValues{{"Level", 5}}));
}

TEST_F(StorageTest, AMissingSaveFolderIsMadeForThePlayerAlone) {
    // A mask of 022 alone would give new folders 755, so the 700 expected below must come from the
    // storage. Under a stricter mask inherited from the shell, the test could pass without proving
    // that.
    const mode_t mask = umask(022);
    const fs::path saves = folder.Path() / "missing/saves";
    SqliteStorage(saves).Commit({{"Level", 4}});
    umask(mask);
    EXPECT_EQ(SqliteStorage(saves).Load(), (StoredValues{{"Level", 4}}));
    for (const fs::path& made : {saves.parent_path(), saves}) {
        EXPECT_EQ(fmt::format("{:o}", static_cast<int>(fs::status(made).permissions())), "700") << made;
    }
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsStillRead) {
    Run([](World&) { settings::SetInt("Level", 4); });
    fs::permissions(folder.Path() / "settings.db", fs::perms(0444));
    fs::permissions(folder.Path(), fs::perms(0555));
    AS_ANOTHER_USER(user);
    Run([](World&) {
        EXPECT_EQ(settings::GetInt("Level"), 4);
        settings::SetInt("Level", 5);
    });
    // Back to the owner first, as the other user may not change the folder's permissions; they are
    // then restored so that the folder can be cleared away.
    user.Return();
    fs::permissions(folder.Path(), fs::perms(0755));
    EXPECT_EQ(TimesLogged("Could not save"), 1);
}

}  // namespace
}  // namespace platform
