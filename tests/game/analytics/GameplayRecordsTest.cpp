/*
 * Checks the figures that the game reports about a level: routes, damage, special cells and coins.
 * The tests stand figures on a small sketched board or fire game events, then turn the payload
 * into JSON and compare its fields. Coin events are read back from the analytics file, and the
 * last test goes through the store that keeps records between steps. Much of the state is reached
 * through singletons and statics, so StartOn comes first in each test.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "game/analytics/GameplayData.h"
#include "game/analytics/PelkoEvents.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MoneyData.h"
#include "game/levels/Difficulty.h"
#include "game/levels/EnemySpawner.h"
#include "game/save/SaveManager.h"
#include "game/towers/Cannon.h"
#include "playtest/Stage.h"
#include "support/BoardTest.h"

namespace game {
namespace {

using Json = nlohmann::json;
using playtest::StandFigure;

class GameplayRecordsTest : public testing_support::BoardTest {
protected:
    /// Two straight routes, of 6 and 10 units.
    static LevelInfo Crossing() {
        LevelInfo level = Sketch({"....1...",  //
                                  "........",  //
                                  "........",  //
                                  "........",  //
                                  "........",  //
                                  "0..CC...",  //
                                  "...CC...",  //
                                  "........"});
        // Three equal waves give the record a current and a next step, while the routes stay the
        // same.
        level.WaveInfos.assign(3, WaveInfo(level.WaveInfos[0]));
        return level;
    }

    static Json StepRecord(bool nextStep = false) {
        AdditionalData payload;
        GameManager::FillGameplayData(payload, nextStep, true);
        return Json(payload).at("gameplay_data");
    }

    // Reads the whole file, because other events may follow the one wanted. The result is a null
    // JSON value when no economy event was written.
    static Json LastEconomyEvent() {
        std::ifstream file(World::Current().Options().saveFolder / "analytics.jsonl");
        Json last;
        for (std::string line; std::getline(file, line);) {
            if (const Json report = Json::parse(line); report["event"] == "EconomyEvent") last = report;
        }
        return last;
    }
};

TEST_F(GameplayRecordsTest, TheLongestRouteIsMeasuredAgainstItsReference) {
    StartOn(Crossing());
    PelkoEvents& events = *PelkoEvents::Instance;
    // Without reference lengths the ratios come out as 0, although the route itself is measured at
    // 10.
    events.InfoHolder.SetLength({});
    EXPECT_EQ(StepRecord(), Json::parse(R"({"purchased_blocks": 0, "path_length": 10, "path_ratio": 0,
        "damage_amount": 0, "damage_ratio": 0, "path_reached": 0, "revive_count": 0, "rv_blocks": 0,
        "current_Health": 10, "mechanic": [], "mechanic_used": [], "AverageUsedBlocks": 0, "perfect_maze": null,
        "difficulty_ratio": 100, "win_streak": 0})"));

    // The cannon stands 2 units beside the middle of a cell of the route, and so reaches 5 of its points.
    const Ref<Cannon> cannon = StandFigure(13, {5, 5}, 2)->Cannon();
    // Level 2 picks the second entry of each list: damage 3, range 3 and speed 2. A range of 3
    // from 2 units beside the route covers √(9 − 4), about 2.2 units, each way along it.
    cannon->SetStats({.Damage = {1, 3, 1, 1}, .Range = {1, 3, 1, 1}, .Speed = {1, 2, 1, 1}});
    cannon->SetLevel(2);
    StandFigure(13, {3, 5}, 5);
    PathInfoHolder recorder;
    // The route of 10 is measured against 8, which gives 125, and the damage of 60 against 80,
    // which gives 75. The 100 must not be the length used.
    recorder.SetWaveInfo(Level, 1, {.Lengths = {100, 8}, .Damages = {80}});
    recorder.TransferTo(events.InfoHolder);
    EventsManager::FireOnEnemyDeadInPath(Utils::PathToWorldPoint({4, 4}), 1);
    EventsManager::FireOnEnemyDeadInPath(Utils::PathToWorldPoint({4, 6}), 1);
    EventsManager::FireOnEnemyDeadInPath(Utils::PathToWorldPoint({3, 2}), 0);
    const Json record = StepRecord();
    EXPECT_EQ(record["path_ratio"], 125);
    EXPECT_EQ(record["damage_amount"], 5 * 2 * 3 * 2);
    EXPECT_EQ(record["damage_ratio"], 75);
    EXPECT_EQ(record["path_reached"], 60);
    // The two figures were stood with 2 and 5, which add up to 7.
    EXPECT_EQ(record["AverageUsedBlocks"], 7);

    // A record made from the measurement alone carries the damage amount, but its ratio and its
    // average of blocks stay 0.
    const Json derived =
        std::any_cast<StepGameplayData>(GameManager::CreateStepData(GameManager::MeasureGameplayData(false)));
    EXPECT_EQ(derived["damage_amount"], 60);
    EXPECT_EQ(derived["damage_ratio"], 0);
    EXPECT_EQ(derived["AverageUsedBlocks"], 0);

    // The line that starts with a word is logged and passed over, and the lines after it are still
    // read.
    events.ParseFromClipboard("1:1\n2:1\nthree:1\n3:1\n4:1\n5:1\n99: 20; 5;");
    EXPECT_EQ(TimesLogged("Couldn't parse 'three', line: 'three:1'"), 1);
    EnemySpawner::SetWaveNumber(2);
    Difficulty::Instance->DifficultyRatio = 1.125f;
    // The longest route is still 10. Against the new references that is 10 / 20 = 50 for the next
    // step and 10 / 5 = 200 for the current one.
    EXPECT_EQ(StepRecord(true)["path_ratio"], 50);
    EXPECT_EQ(StepRecord(true)["difficulty_ratio"], 100);
    EXPECT_EQ(StepRecord()["path_ratio"], 200);
    // 1.125 is 112.5 percent, reported as the whole number 112. The record for the next step keeps
    // 100 instead.
    EXPECT_EQ(StepRecord()["difficulty_ratio"], 112);
}

TEST_F(GameplayRecordsTest, EnemiesThatReachTheCastleHaveWalkedAllOfTheRoute) {
    StartOn(Crossing());
    EnemySpawner::Instance->StartWave();
    // Lost hearts show that an enemy got through, and waiting for none left makes sure that the
    // record covers the whole wave.
    Play("until hearts < 10\nuntil enemies == 0");
    EXPECT_EQ(StepRecord()["path_reached"], 100);
    // The start of a wave clears what the enemies of the wave before had reached.
    EventsManager::FireOnWaveStart();
    EXPECT_EQ(StepRecord()["path_reached"], 0);
}

TEST_F(GameplayRecordsTest, ACutRouteMeasuresNothingAndTheRecordIsStillMade) {
    StartOn(Crossing());
    StandFigure(8, {2, 6});
    // The figure cuts the route of 10, so the longest one left is the other, of 6.
    EXPECT_EQ(StepRecord()["path_length"], 6);
    StandFigure(2, {1, 1});
    // Now the second route is cut as well. The length and damage fall to 0, but the two figures on
    // the board are still counted.
    EXPECT_EQ(StepRecord()["path_length"], 0);
    EXPECT_EQ(StepRecord()["damage_amount"], 0);
    EXPECT_EQ(StepRecord()["AverageUsedBlocks"], 2);
}

TEST_F(GameplayRecordsTest, AMazeIsPerfectOnceEverySpecialCellIsInUse) {
    LevelInfo level = Crossing();
    // The spike lies in the column that the route from gate 1 walks down, so it is in use from the
    // start. The fire at (6, 5) lies off both routes and counts once a figure stands on it.
    level.CellInfos = {{.CellType = CellType::Fire, .pos = {6, 5}}, {.CellType = CellType::Spike, .pos = {4, 5}}};
    StartOn(level);
    EXPECT_EQ(StepRecord()["mechanic"], Json::array({"Fire", "Spike"}));
    EXPECT_EQ(StepRecord()["mechanic_used"], Json::array({"Spike"}));
    // This is false rather than null: null is what a level without special cells reports.
    EXPECT_EQ(StepRecord()["perfect_maze"], false);
    StandFigure(13, {6, 5});
    EXPECT_EQ(StepRecord()["perfect_maze"], true);
}

TEST_F(GameplayRecordsTest, CoinsAreReportedByProductAndOnlyTheTablesCountAsSpent) {
    StartOn(Crossing());
    Play("set EnoughFigures 1\ntap Reroll");
    Json report = LastEconomyEvent();
    const Json hundred = Json::parse(R"([{"name": "GoldCoins", "type": "coins", "amount": 100}])");
    EXPECT_EQ(report["transaction"]["name"], "GoldCoinsReroll");
    EXPECT_EQ(report["transaction"]["productsSpent"]["virtualCurrencies"], hundred);
    EXPECT_EQ(report["additionalData"], Json::parse(R"({"mission_data": {"mission_type": "main",
        "mission_name": "main_6", "mission_id": "6", "mission_attempt": 1, "step_count": 1, "step_name": "wave_1"}})"));

    MoneyData::Spend(60, "Get_Freeze_Booster");
    // The event reports 100.9 coins as the whole amount 100.
    MoneyData::Add(100.9f, "WinReward");
    report = LastEconomyEvent();
    EXPECT_EQ(report["transaction"]["productsReceived"]["virtualCurrencies"], hundred);
    EXPECT_THAT(report["transaction"]["productsSpent"]["virtualCurrencies"], testing::IsEmpty());
    AdditionalData payload;
    GameManager::FillEconomyData(payload);
    // The balance is what is left after −100, −60 and +100. The spent total holds the 100 of the
    // reroll and leaves out the 60 of the booster.
    EXPECT_EQ(Json(payload), Json::parse(R"({"economy_data": {"coin_balance": 140, "coin_spent": 100}})"));
}

TEST_F(GameplayRecordsTest, TheStoreKeepsWhatItCanReadAndPassesOverTheRest) {
    StartOn(Crossing());
    const AdditionalDataSaver& store = SaveManager::Instance->AdditionalData();
    store.SaveEconomyData(5, 7);
    // Deleting drops the step records but leaves the two economy numbers in place.
    store.Delete();
    EXPECT_THAT(store.Load(), testing::IsEmpty());
    EXPECT_EQ(store.LoadEconomyData(), std::pair(5, 7));

    StepGameplayData step;
    step.perfect_maze = false;
    step.mechanic_used = {"Mine"};
    // The first argument has the wrong type and is logged, but the step beside it is still saved.
    store.Save(3, step);
    EXPECT_EQ(TimesLogged("Can't save int as it was not a GameplayData"), 1);
    store.Save(std::string("far"), Saving());
    EXPECT_EQ(TimesLogged("Can't save string as it was not a GameplayData"), 1);
    EXPECT_EQ(TimesLogged("Can't save step Saving as it was not a GameplayData"), 1);
    // A path length that is text can't be read as a number, so that record is passed over. What
    // remains is the step from the first save, which the failed second save didn't overwrite.
    settings::SetString("previous_gameplay_data", R"({"path_length": "far"})");
    ASSERT_EQ(store.Load().size(), 1u);
    EXPECT_EQ(Json(std::any_cast<StepGameplayData>(store.Load().at("step_data"))), Json(step));
}

}  // namespace
}  // namespace game
