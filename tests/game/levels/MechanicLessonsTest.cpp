#include <nlohmann/json.hpp>

#include "playtest/CheckContent.h"
#include "support/AssetsCopy.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The whole campaign as it ships, for a test to spoil a level of.
class MechanicLessons : protected testing_support::AssetsCopy, public testing_support::CheckedTest {
protected:
    MechanicLessons() {
        std::filesystem::copy(std::filesystem::path(engine::build::AssetsFolder) / "levels", Path() / "levels");
        assets::SetFolder(Path());
    }
    ~MechanicLessons() override { assets::SetFolder({}); }

    static std::vector<std::string> ContentFaults() {
        std::vector<std::string> texts;
        for (const AssetError& fault : playtest::CheckContent().faults) texts.push_back(fault.what());
        return texts;
    }

    /// Sends the level's first wave through its first entrance as `spawn` says.
    void SetFirstSpawn(int level, std::string_view spawn) const {
        const std::string file = LevelFiles::NameOf(level);
        auto json = nlohmann::json::parse(std::ifstream(Path() / file));
        json["WaveInfos"][0]["entrances"][0]["SpawnInfos"] = nlohmann::json::array({nlohmann::json::parse(spawn)});
        Write(file, json.dump());
    }
};

// The lesson's own tower must not win the first wave before the player has seen what the lesson is about.
TEST_F(MechanicLessons, TheContentCheckPlaysTheFirstWaveOfEveryLesson) {
    EXPECT_THAT(ContentFaults(), IsEmpty());

    // Spread out, four soldiers fall to the lesson's cannon one by one before any of them reaches the cell.
    const char* spreadOut = R"({"EnemyInfos": [{"Type": "Soldier0", "Amount": 4}], "SpawnRate": 1.4})";
    const std::pair<int, const char*> cases[] = {
        {10, "levels/010.json: WaveInfos[0]: the first wave must show the mine at work: no mine goes off"},
        {30, "levels/030.json: WaveInfos[0]: the first wave must show the slow cell at work: no enemy is slowed down"},
    };
    for (const auto& [level, fault] : cases) {
        const std::string shipped = assets::Read(LevelFiles::NameOf(level));
        SetFirstSpawn(level, spreadOut);
        EXPECT_THAT(ContentFaults(), ElementsAre(fault));
        Write(LevelFiles::NameOf(level), shipped);
    }
}

}  // namespace
}  // namespace game
