#include <csignal>
#include <fstream>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Settings.h"
#include "platform/storage/SqliteStorage.h"
#include "playtest/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;

class StorageTest : public testing_support::CheckedTest {
protected:
    /// One run of a game on the folder.
    void Run(const std::function<void(World&)>& play) const {
        SqliteStorage storage(folder.Path());
        World world({.platform = {.storage = &storage}});
        play(world);
    }

    StoredValues Stored() const { return SqliteStorage(folder.Path()).Load(); }

    playtest::TemporaryFolder folder;
};

TEST_F(StorageTest, ValuesKeepTheirKindsAcrossRuns) {
    const std::string awkward("12'; DROP TABLE settings\0é", 27);
    Run([&](World& world) {
        settings::SetInt("gone", 1);
        world.Step();
        settings::Delete("gone");
        settings::SetInt("int", -7);
        settings::SetFloat("float", 3);
        settings::SetString(awkward, awkward);
    });
    EXPECT_EQ(Stored(), (StoredValues{{"int", -7}, {"float", 3.0f}, {awkward, awkward}}));
    Run([](World&) { EXPECT_EQ(settings::GetInt("float", 9), 9); });
}

TEST_F(StorageTest, AProcessKilledWhileCommittingLeavesWholeSteps) {
    for (int attempt = 0; attempt < 25; ++attempt) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            Run([&](World& world) {
                for (;;) {
                    settings::SetInt("coins", settings::GetInt("coins") - 1);
                    settings::SetString("filler", std::string(20000 + Time::StepCount() % 2, 'x'));
                    settings::SetInt("purchases", settings::GetInt("purchases") + 1);
                    world.Step();
                    if (Time::StepCount() == 1) close(started[1]);
                }
            });
        }
        close(started[1]);
        char nothing;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(attempt * 400);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const StoredValues stored = Stored();
        ASSERT_GT(std::get<int>(stored.at("purchases")), attempt);
        ASSERT_EQ(std::get<int>(stored.at("coins")), -std::get<int>(stored.at("purchases")));
    }
}

TEST_F(StorageTest, DamagedStoresAreMovedAsideAndNeverOverwritten) {
    for (const char* rubbish : {"the first of two files that are no database", "and the second of them"}) {
        std::ofstream(folder.Path() / "settings.db") << rubbish;
        Run([](World&) { settings::SetInt("Level", settings::GetInt("Level") + 1); });
    }
    EXPECT_EQ(Stored(), (StoredValues{{"Level", 1}}));
    EXPECT_EQ(TimesLogged("was moved to"), 2);
    EXPECT_EQ(fs::file_size(folder.Path() / "settings.db.damaged-1"), 43u);
    EXPECT_EQ(fs::file_size(folder.Path() / "settings.db.damaged-2"), 22u);
}

TEST_F(StorageTest, AStoreThatCouldNotBeReadIsNotOverwrittenOnceItCanBeOpenedAgain) {
    Run([](World&) { settings::SetInt("Level", 40); });
    {
        SqliteStorage storage(folder.Path());
        // For SQLite alone: the sanitizers need descriptors of their own, so a limit on the process would upset them.
        const auto outOfDescriptors = +[](const char*, int, int) {
            errno = EMFILE;
            return -1;
        };
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(outOfDescriptors));
        const StoredValues loaded = storage.Load();
        files->xSetSystemCall(files, "open", nullptr);
        ASSERT_TRUE(loaded.empty());
        storage.Commit({{"Level", 1}});
    }
    ASSERT_TRUE(fs::exists(folder.Path() / "settings.db.damaged-1"));
    fs::rename(folder.Path() / "settings.db.damaged-1", folder.Path() / "settings.db");
    EXPECT_EQ(Stored(), (StoredValues{{"Level", 40}}));
}

TEST_F(StorageTest, ASecondCopyIsTurnedAway) {
    Run([&](World&) { EXPECT_THROW(SqliteStorage second(folder.Path()), std::runtime_error); });
}

TEST_F(StorageTest, OnAFullDiskPlayGoesOnAndTheChangesAreWrittenOnceThereIsRoom) {
    Run([](World&) { settings::SetInt("Level", 4); });
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Run([&](World& world) {
        settings::SetInt("Level", settings::GetInt("Level") + 1);
        for (int step = 0; step < 600; ++step) {
            if (step == 300) setrlimit(RLIMIT_FSIZE, &roomy);
            world.Step();
        }
        EXPECT_EQ(TimesLogged("Could not save"), 1);
        EXPECT_EQ(TimesLogged("Saving works again"), 1);
    });
    EXPECT_EQ(Stored(), (StoredValues{{"Level", 5}}));
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsStillRead) {
    Run([](World&) { settings::SetInt("Level", 4); });
    fs::permissions(folder.Path() / "settings.db", fs::perms(0444));
    fs::permissions(folder.Path(), fs::perms(0555));
    // Rights do not bind the superuser.
    constexpr uid_t Nobody = 65534;
    const bool wasRoot = geteuid() == 0 && seteuid(Nobody) == 0;
    Run([](World&) {
        EXPECT_EQ(settings::GetInt("Level"), 4);
        settings::SetInt("Level", 5);
    });
    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
    fs::permissions(folder.Path(), fs::perms(0755));
    EXPECT_EQ(TimesLogged("Could not save"), 1);
}

}  // namespace
}  // namespace platform
