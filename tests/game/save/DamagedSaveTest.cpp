#include <random>

#include "SaveTest.h"
#include "engine/scene/Scenes.h"
#include "game/boosters/BoostersManager.h"
#include "game/flow/Data.h"
#include "game/flow/MoneyData.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

/// Starts the level on variations of a record that the game wrote itself.
class DamagedSaveTest : public SaveTest {
protected:
    static constexpr int Coins = 137;
    static constexpr int Boosters = 4;

    void SetUp() override {
        Launch();
        const Ref<Figure> post = playtest::StandFigure(2, {3, 4}, 4);
        BoostersManager::instance->SpawnCannon(post, post->GetBrick(0), false);
        playtest::StandFigure(3, {6, 6}, 5);
        PlayWave();
        Data::SetFreezeBooster(Boosters);
        sound = Stored();
        sound["TableFigures"].push_back({{"ID", 1}, {"Level", 2}});
    }

    /// Reloading the scene reads the record as a new start does, and is quicker.
    void StartWith(const std::string& text) {
        settings::SetString("previous_game", text);
        MoneyData::Set(Coins);
        MyPath::ClearDatas();
        scenes::Load(scenes::ActiveIndex());
        session.Wait(0.6f);
    }

    void ExpectFreshStart() {
        Play(R"(expect phase == preparation
                expect level == 6
                expect wave == 1
                expect hearts == 10
                expect figures.count == 0
                expect table.count == 3
                expect panels lacks ResumeWindow)");
        EXPECT_EQ(Data::FreezeBooster(), Boosters);
        EXPECT_EQ(Stored()["Wave"], -1);
    }

    void ExpectRefused(const std::string& text) {
        const int logged = TimesLogged("is damaged");
        StartWith(text);
        ExpectFreshStart();
        EXPECT_EQ(MoneyData::Amount(), Coins);
        EXPECT_EQ(TimesLogged("is damaged"), logged + 1);
    }

    Json sound;
};

TEST_F(DamagedSaveTest, EachFaultIsLoggedAndTheLevelStartsAfresh) {
    StartWith(sound.dump());
    Play("tap Resume\nwait 1\nexpect figures.count == 2\nexpect table.count == 1");

    for (const std::string& text : std::vector<std::string>{"", "null", "[]", "{}", "7", sound.dump().substr(0, 400),
                                                            std::string(100'000, '[')}) {
        SCOPED_TRACE(text.substr(0, 20));
        ExpectRefused(text);
    }

    const Json tableFigure = sound["TableFigures"][0];
    Json rewardFigure = tableFigure;
    rewardFigure["RewardSlot"] = 1;
    // The reward slots hold figures beside the four that the table takes.
    Json full = sound;
    full["TableFigures"] = Json(4, tableFigure);
    for (const int slot : {0, 1, 2}) {
        full["TableFigures"].push_back(rewardFigure);
        full["TableFigures"].back()["RewardSlot"] = slot;
    }
    StartWith(full.dump());
    Play("tap Resume\nwait 1\nexpect table.count == 7");
    const std::pair<const char*, Json> faults[] = {
        {"/Health", 0},
        {"/Health", 11},
        {"/Health", "7"},
        {"/Wave", 0},
        {"/Wave", 5},
        {"/Wave", 2.5},
        {"/CoinsOfLevel", -3},
        {"/CoinsOfLevem", 200},
        {"/CurrentCoins", 1e12},
        {"/ContainerIndex", -1},
        {"/ItemCost", 2'000'000'000},
        {"/UsedCosts", {20, nullptr}},
        {"/Difficulty", 1e30},
        {"/LastNextItemIndex", -2},
        {"/HasRevived", 1},
        {"/Figures", Json::object()},
        {"/Figures/1/Type", 1},
        {"/Figures/1/Level", 6},
        {"/Figures/0/Level", 0},
        {"/Figures/1/Rotation", 45},
        {"/Figures/1/Rotation", 900'000'000},
        {"/Figures/1/AttackModuleBrickID", 4},
        {"/Figures/1/AttackModuleType", 3},
        {"/Figures/0/AttackModuleType", 1},
        {"/Figures/0/AdditionalCannons/0/BrickID", 3},
        {"/Figures/0/AdditionalCannons/0/BrickID", 1},  // The main cannon's.
        {"/Figures/0/AdditionalCannons/0/Level", 5},
        {"/Figures/0/StartPoint/x", 0},
        {"/Figures/0/StartPoint/y", 9},  // Its far end is off the board.
        {"/Figures/0/StartPoint/y", 2'147'483'647},
        {"/Figures/0/StartPoint/x", 6},                   // On the other figure.
        {"/Figures/0/StartPoint/x", 8},                   // On an obstacle.
        {"/Figures/0/StartPoint", {{"x", 5}, {"y", 2}}},  // On the castle.
        {"/TableFigures/0/Level", 9},
        {"/TableFigures/0/ID", 20},               // A hammer has no second level.
        {"/TableFigures", Json(5, tableFigure)},  // One more than the main and extra slots ever hold.
        {"/TableFigures/0/Lock", {{"Type", 3}}},
        {"/TableFigures/0/Lock", {{"Type", 1}}},  // Coins, but no price.
        {"/TableFigures/0/Lock", {{"Type", 2}, {"Price", -20}}},
        {"/TableFigures/0/RewardSlot", 3},
        {"/TableFigures/0/RewardSlot", -1},
        {"/TableFigures", {rewardFigure, rewardFigure}},  // Two in one reward slot.
        {"/RemovedObstacles/0", {{"x", 5}, {"y", 11}}},
    };
    for (const auto& [path, value] : faults) {
        SCOPED_TRACE(fmt::format("{} = {}", path, value.dump()));
        Json record = sound;
        record[Json::json_pointer(path)] = value;
        ExpectRefused(record.dump());
    }
}

TEST_F(DamagedSaveTest, AnUnknownKeyOfTheRecordIsWrittenOutAndCutShortInTheLog) {
    Json record = sound;
    // Within the longest record that may be read.
    record["\x1b[2J\a" + std::string(100'000, 'k')] = 1;
    ExpectRefused(record.dump());
    EXPECT_EQ(TimesLogged(R"(\x1b[2J\x07)" + std::string(35, 'k') + "...: unknown field"), 1);
    EXPECT_EQ(TimesLogged("\x1b"), 0);
    EXPECT_EQ(TimesLogged(std::string(36, 'k')), 0);
}

TEST_F(DamagedSaveTest, AFigureOfAKindTheGameLacksIsLeftOutAndTheRestRestored) {
    const struct {
        const char* path;
        int id;
        int figures;
        int table;
    } cases[] = {{"/Figures/1/ID", 0, 1, 1}, {"/Figures/1/ID", 21, 1, 1}, {"/TableFigures/0/ID", 99, 2, 3}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", each.path, each.id));
        Json record = sound;
        record[Json::json_pointer(each.path)] = each.id;
        const int skipped = TimesLogged(fmt::format("{} not found in cache. Skipping", each.id));
        StartWith(record.dump());
        Play(fmt::format(R"(tap Resume
                            wait 1
                            expect wave == 2
                            expect figures.count == {}
                            expect figures.0.id == 2
                            expect figures.0.cannons == 2
                            expect table.count == {})",
                         each.figures, each.table));
        EXPECT_EQ(TimesLogged(fmt::format("{} not found in cache. Skipping", each.id)), skipped + 1);
        EXPECT_EQ(TimesLogged("is damaged"), 0);
        // A table of kinds that the game lacks is dealt afresh; a board figure left out leaves its cells free.
        if (std::string_view(each.path).starts_with("/TableFigures")) continue;
        Play("drag slot:0 cell:6,6\nwait 1.5");
        EXPECT_EQ(MyPath::FiguresCountOnGrid(), each.figures + 1);
    }
}

/// Some mutations leave a record that could have come from play. Those must resume.
TEST_F(DamagedSaveTest, RandomDamageEndsInAFreshStartOrInAPlayableLevel) {
    std::mt19937 random(1);
    const std::string_view noise = "0123456789-.e\"{}[],:x\xff";
    int refused = 0;
    int resumed = 0;
    for (int round = 0; round < 80; ++round) {
        std::string text = sound.dump();
        std::size_t at = random() % text.size();
        // Most of the text is keys, so every other round aims at a number.
        if (round % 2 == 0) at = std::min(text.find_first_of(noise.substr(0, 10), at), text.size() - 1);
        const std::size_t cut = random() % 2 * (round % 8 == 1 ? random() % 200 : 1);
        text.replace(at, cut, 1, noise[random() % (round % 2 == 0 ? 11 : noise.size())]);
        SCOPED_TRACE(text);

        StartWith(text);
        if (SaveManager::Instance->CanLoad) {
            ++resumed;
            Play("tap Resume\nwait 0.6\nexpect figures.count == 2");
            StartBattle();
            continue;
        }
        ++refused;
        ExpectFreshStart();
        // A record of another version hands back the balance that its level began with.
        const bool isOtherVersion = text.find(fmt::format(":\"{}\"", build::Version)) == text.npos;
        EXPECT_THAT(MoneyData::Amount(), testing::AnyOf(Coins, isOtherVersion ? 200 : Coins));
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(resumed, 0);
}

}  // namespace
}  // namespace game
