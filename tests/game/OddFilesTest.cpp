/*
 * Puts pipes, folders and a truncated database where the game expects regular files, then checks
 * what it logs and whether play goes on. The save-folder tests prepare the odd file before the
 * session starts, since the start is what meets it. The assets test works on a copied assets
 * folder and expects the start itself to throw.
 */
#include <sys/stat.h>

#include "engine/core/Assets.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "platform/storage/SqliteStorage.h"
#include "services/remote/FirebaseManager.h"
#include "support/AssetsCopy.h"
#include "support/GameTest.h"
#include "support/SampleLevel.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::AssetError;
namespace assets = engine::assets;

/// What the game does with a pipe or a folder where it expects a file.
class OddFilesTest : public testing_support::GameTest {
protected:
    fs::path InSaveFolder(const char* name) const { return session.Options().saveFolder / name; }
};

TEST_F(OddFilesTest, APipeOrAFolderAmongTheSavesIsSaidOnceAndTheGamePlaysWithout) {
    // The sheets.json case needs a key in the environment. The environment belongs to the whole
    // process, so the variable is taken out again at the end.
    setenv("BRICKHOLD_SHEETS_KEY", "key", 1);
    const struct {
        const char* file;
        bool isPipe;
        const char* says;
    } cases[] = {
        {"remote_config.json", true, "remote_config.json is not a regular file, and the remote switches keep"},
        {"remote_config.json", false, "remote_config.json is not a regular file, and the remote switches keep"},
        {"sheets.json", true, "sheets.json is not a regular file, so no sheets are imported"},
        {"analytics.jsonl", true, "Couldn't write the events: "},
        {"settings.db", true, "settings.db is not a regular file, so it was moved to"},
    };
    for (const auto& [file, isPipe, says] : cases) {
        // The first two cases expect the same text, so each round counts from its own starting
        // total.
        const int before = TimesLogged(says);
        // An earlier round may have left a file of this name, and mkfifo fails when the name is
        // taken.
        fs::remove(InSaveFolder(file));
        if (isPipe)
            ASSERT_EQ(mkfifo(InSaveFolder(file).c_str(), 0600), 0);
        else
            fs::create_directory(InSaveFolder(file));
        StartLevel(5);
        Play("drag slot:0 cell:2,4\nwait 3\nexpect figures.count > 0");
        EXPECT_EQ(TimesLogged(says) - before, 1) << file;
        session.Quit();
        fs::remove(InSaveFolder(file));
    }
    unsetenv("BRICKHOLD_SHEETS_KEY");
}

TEST_F(OddFilesTest, TheRemoteSwitchesComeBackWithARegularFile) {
    ASSERT_EQ(mkfifo(InSaveFolder("remote_config.json").c_str(), 0600), 0);
    StartLevel(5);
    // The fallback passed in is false, so the true expected further down can come only from the
    // rewritten file.
    EXPECT_FALSE(FirebaseManager::Instance->GetBool("new_blocks_rv", false));
    fs::remove(InSaveFolder("remote_config.json"));
    SetRemoteConfig(R"({"new_blocks_rv": true})");
    // The session isn't restarted: the running game has to pick up the new file within this wait.
    session.Wait(1.2f);
    EXPECT_TRUE(FirebaseManager::Instance->GetBool("new_blocks_rv", false));
    EXPECT_EQ(TimesLogged("is not a regular file"), 1);
}

TEST_F(OddFilesTest, AStoreCutAtAPagePlaysOnWithTheProgressOnThePagesThatSurvive) {
    // The level and the balance sort before the other settings, onto the first page of rows.
    const fs::path store = InSaveFolder("settings.db");
    {
        engine::StoredChanges rows{{"Level", 12}, {"MoneyAmount", 345.0f}};
        // 400 rows of 11 + 40 characters are about 20 KB, enough to spread over several pages of
        // 4096 bytes.
        for (int n = 0; n < 400; ++n) rows[fmt::format("setting {:03}", n)] = std::string(40, 'x');
        // The storage is a temporary, destroyed at the end of this statement, before the file is
        // measured and copied.
        platform::SqliteStorage(session.Options().saveFolder).Commit(rows);
    }
    ASSERT_GE(fs::file_size(store), 6 * 4096u);
    const fs::path whole = InSaveFolder("whole.db");
    fs::copy_file(store, whole);
    // The cuts fall on page borders and keep 6, 4 and 3 pages of 4096 bytes.
    for (const std::uintmax_t cut : {24576, 16384, 12288}) {
        SCOPED_TRACE(cut);
        for (const auto& entry : fs::directory_iterator(session.Options().saveFolder)) {
            // This also clears the damaged-1 file of the round before, so the name checked below
            // belongs to this round.
            if (entry.path() != whole) fs::remove_all(entry);
        }
        fs::copy_file(whole, store);
        fs::resize_file(store, cut);
        const int told = TimesLogged("it was cut short");
        session.Start();
        ASSERT_TRUE(session.Until(playtest::IsInLevel));
        EXPECT_EQ(LevelData::Level(), 12);
        EXPECT_EQ(MoneyData::Coins(), 345);
        EXPECT_EQ(TimesLogged("it was cut short"), told + 1);
        session.Quit();
        EXPECT_EQ(fs::file_size(InSaveFolder("settings.db.damaged-1")), cut);
    }
}

// Bases are built in the order listed, so the copy exists when Path() is passed to GameTest. The
// destructor body runs before either base is destroyed, so the assets folder is reset while the
// copy is still there.
class OddAssetsTest : protected testing_support::AssetsCopy, public testing_support::GameTest {
protected:
    OddAssetsTest() : GameTest({.assetsFolder = Path()}) {}
    ~OddAssetsTest() override { assets::SetFolder({}); }
};

TEST_F(OddAssetsTest, APipeOrAFolderInPlaceOfALevelStopsTheStartWithOneLine) {
    // Level 1 is a good file, which leaves level 2 as the one that stops the start.
    WriteLevel(1, testing_support::SampleLevel());
    const fs::path second = Path() / LevelFiles::NameOf(2);
    for (const bool isPipe : {true, false}) {
        if (isPipe)
            ASSERT_EQ(mkfifo(second.c_str(), 0600), 0);
        else
            fs::create_directory(second);
        EXPECT_THAT([&] { session.Start(); },
                    testing::ThrowsMessage<AssetError>(testing::StrEq(second.string() + " is not a regular file")));
        fs::remove(second);
    }
}

}  // namespace
}  // namespace game
