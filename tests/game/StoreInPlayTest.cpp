#include <fstream>

#include "engine/core/Files.h"
#include "engine/storage/Settings.h"
#include "services/sound/SoundData.h"
#include "support/GameTest.h"
#include "support/RawStore.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using services::SoundData;

/// What the game does with its store while it plays.
class StoreInPlayTest : public testing_support::GameTest {
protected:
    fs::path Store() const { return session.Options().saveFolder / "settings.db"; }
};

TEST_F(StoreInPlayTest, PagesDamagedWhilePlayingAreRepairedWithWhatThePlayHoldsAndSavingGoesOn) {
    // SQLite keeps the pages that it read last, about 2 MB of them, for as long as the game holds the store, and reads
    // the others from the file again. So the switch for sounds is kept on a leaf of its own, amid rows that sort before
    // and after it and that nothing in play writes, and the start reads 4 MB of rows after it: a commit of the switch
    // reads its leaf from the file. With less than 2 MB after it, the leaf would still be in memory.
    std::map<std::string, std::string> rows{{"Sound", "1"}};
    for (int n = 0; n < 500; ++n) rows[fmt::format("Sou {:05}", n)] = std::string(80, 'a');
    for (int n = 0; n < 40000; ++n) rows[fmt::format("Sound {:05}", n)] = std::string(80, 'b');
    testing_support::RawStore(session.Options().saveFolder).Create(rows);
    const std::string bytes = engine::files::Read(Store());
    // The key with its text: the keys of the rows after it go on with a space.
    const std::size_t at = bytes.find("Sound1");
    ASSERT_NE(at, std::string::npos);
    constexpr std::size_t PageSize = 4096;
    const std::size_t page = at / PageSize;
    ASSERT_EQ(bytes[page * PageSize], 10) << "the switch is not on a leaf, which a commit reads";

    StartLevel(5);
    {
        // The leaf is damaged on the disk, under the game: as a failing disk may.
        std::fstream file(Store(), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(page * PageSize));
        file << std::string(PageSize, '\xff');
    }
    Play("tap Settings\nwait 0.3\ntap Sound\nwait 0.3\nexpect setting:Sound == 0\ntap Music\nwait 3");
    EXPECT_EQ(TimesLogged("was damaged while the game played"), 1);
    EXPECT_EQ(TimesLogged("Could not save"), 0);
    session.Quit();
    EXPECT_TRUE(fs::exists(Store().string() + ".damaged-1"));

    session.Start();
    EXPECT_FALSE(SoundData::Sound());
    EXPECT_FALSE(SoundData::Music());
    int lost = 0;
    for (const auto& [key, value] : rows) lost += key != "Sound" && engine::settings::GetString(key) != value;
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(TimesLogged("failed its check"), 0);
}

}  // namespace
}  // namespace game
