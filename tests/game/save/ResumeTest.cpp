/*
 * Plays a level, restarts the application and checks what the stored record brings back. The
 * helpers build a board through real taps and drags or by direct calls, and a wave played to its
 * end leaves a record that the next launch offers to resume. Most comparisons go through a text
 * snapshot of the running game, taken before the restart and again after the offer is accepted.
 * Other tests edit the record between two launches, or turn the offer down. The last two need no
 * running level: they pin the format of the record itself.
 */
#include "SaveTest.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/PelkoEvents.h"
#include "game/boosters/BoostersManager.h"
#include "game/enemies/Mine.h"
#include "game/figures/BrickFigure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MoneyData.h"
#include "game/levels/Castle.h"
#include "game/levels/Difficulty.h"
#include "game/save/SaveManager.h"
#include "game/table/CoinSensor.h"
#include "game/table/FiguresSpawner.h"
#include "game/table/NextItemHolder.h"
#include "game/table/TableSensor.h"
#include "game/towers/Cannon.h"
#include "playtest/FigureTargets.h"

namespace game {
namespace {

using playtest::StandFigure;

// IDs count from one, while SpawnFigure takes an index that counts from zero.
constexpr int Domino = 1;
constexpr int Post = 2;
constexpr int Boot = 3;
constexpr int Bastion = 10;
constexpr int HammerID = 20;

class ResumeTest : public SaveTest {
protected:
    // Empties the table first, so that the free slot found here is the one that SpawnFigure then
    // fills. The slot has to be asked for before the spawn, because the figure is fetched through
    // it afterwards. A figure dealt at the wanted level or above is left as it is.
    Ref<Figure> Deal(int id, int level = 1) {
        TableController::Instance->ClearTable();
        session.Step();
        const Ref<TableSensor> slot = TableController::TryGetFigureSpawnPoint();
        TableController::Instance->SpawnFigure(id - 1, false);
        const Ref<Figure> figure = slot->GetFigure();
        while (figure->Level() < level) figure->LevelUp();
        session.Wait(1.5f);
        return figure;
    }

    // A tap turns the figure by a quarter, on the table as well as on the board. The wait lets the
    // turn finish before the next gesture.
    void Turn(Ref<Figure> figure) {
        session.Tap(playtest::GrabPoint(*figure));
        session.Wait(0.6f);
    }

    // Dropping a figure on an equal one merges the two: a second Boot of level 1 on cell 1,8
    // leaves one Boot of level 2.
    void Drop(Ref<Figure> figure, Vec2i cell) {
        playtest::DropOn(session, *figure, cell);
        session.Wait(1.5f);
    }

    static void AddCannon(Ref<Figure> figure, int brick) {
        BoostersManager::instance->SpawnCannon(figure, figure->GetBrick(brick), false);
    }

    // Damage of FullHearts ends the battle however many hearts are left. The revive leads back to
    // the preparation of the same wave, and since StartBattle clears the table, the figures found
    // there afterwards are newly dealt.
    void LoseAndRevive() {
        StartBattle();
        Castle::GetDamage(Castle::FullHearts);
        Play("wait 1\ntap Revive\nuntil phase == preparation within 6");
    }

    // Lists the bricks in the order of the placed figures, so a restored board must keep that
    // order too. A brick without a cannon gives type -1, level 0 and bullet index 0.
    static Json Bricks() {
        Json bricks;
        for (const FigureAreaInfo& placed : MyPath::GetFigures()) {
            for (const Ref<BrickFigure>& brick : placed.Figure->bricks) {
                // Rounded to tenths of a unit, so that float noise from restoring does not count
                // as a change: 1.2300001 and 1.23 both give 12.
                const Vec3 point = brick->GetObject().Position() * 10.0f;
                const Ref<Cannon> cannon = brick->Cannon();
                bricks.push_back({RoundToInt(point.x), RoundToInt(point.y), RoundToInt(point.z),
                                  brick->cannon ? static_cast<int>(brick->cannon->Type()) : -1,
                                  cannon ? cannon->Level() : 0, cannon ? cannon->BulletIndex() : 0});
            }
        }
        return bricks;
    }

    // The mine counts as armed while its collider is enabled. It is looked for among the roots of
    // the scene only.
    static bool IsMineArmed() {
        for (const Ref<Object>& root : SceneTree::Current().Roots()) {
            if (root->Get<Mine>()) return root->Get<Collider>()->IsEnabled();
        }
        // A missing mine must fail the test and not pass for one that has gone off.
        throw std::runtime_error("There is no mine");
    }

    /// All that the player must find again, read from the running game and not from the record.
    static std::string State() {
        const NextItemHolder& holder = *NextItemHolder::Instance;
        const Difficulty& difficulty = *Difficulty::Instance;
        // The holder may be empty, which is written as ID 0 and level 0.
        const Ref<Figure> next = holder.HeldFigure();
        // This type sorts its keys, unlike the Json alias, so the text does not depend on the
        // order in which the entries are added.
        nlohmann::json state = playtest::DescribeGame();
        state["bricks"] = Bricks();
        state["mine"] = IsMineArmed();
        state["obstacles"] = MyPath::GetObstacles().size();
        state["next"] = {next ? next->ID : 0, next ? next->Level() : 0, FiguresSpawner::Instance->CurrentIndex,
                         FiguresSpawner::Instance->LevelCalculator.Current};
        state["prices"] = {TableController::FiguresPrices, holder.GetPrice(), holder.CurrentCost, holder.UsedCosts()};
        state["difficulty"] = {difficulty.DifficultyRatio, difficulty.LevelDecrease(), difficulty.WaveIncrease,
                               difficulty.WinStreak,       difficulty.HasRevived,      difficulty.HadWinStreak};
        state["counters"] = {GameManager::IsRevive(), PelkoEvents::Instance->CoinSpent,
                             PelkoEvents::Instance->PurchasedBlocks(), PelkoEvents::Instance->RvBlocks()};
        // The indent puts each value on its own line, so a failed comparison shows as a short
        // diff.
        return state.dump(1);
    }

    // Call this in the preparation after a saved wave, with nothing changed since the save, and
    // with the level being played, because Launch stores that number before it starts.
    void ExpectToComeBack(int level = Level) {
        const std::string before = State();
        Launch(level);
        Play("tap Resume\nwait 2");
        EXPECT_EQ(State(), before);
    }
};

TEST_F(ResumeTest, AMazeBuiltByHandComesBackWholeAndCanBePlayedToTheEnd) {
    session.Set("MoneyAmount", 900.0f);
    Launch();
    Play("set EnoughFigures 1\ntap Reroll\nwait 2");
    // The sketch has two obstacles, and the hammer removes the one on 1,9. That is why one is
    // counted below, and why the restored game must not bring the other back.
    Drop(Deal(HammerID), {1, 9});
    const Ref<Figure> boot = Deal(Boot);
    Turn(boot);
    Drop(boot, {1, 8});
    AddCannon(boot, 2);
    Drop(Deal(Boot), {1, 8});
    const Ref<Figure> bastion = Deal(Bastion);
    Drop(bastion, {6, 7});
    Turn(bastion);
    const Ref<Figure> post = Deal(Post, 4);
    Drop(post, {2, 2});
    AddCannon(post, 0);
    // Two posts of level 4 merge into one of level 5, the level at which the player chooses a
    // tower.
    Drop(Deal(Post, 4), {2, 2});
    Play("tap ChooseMortar\nwait 1");
    StandFigure(Domino, {7, 2}, 5, AttackModuleType::Tesla);
    // Takes the hearts from 10 to 7, the number still expected after the last wave.
    Castle::GetDamage(3);
    // The post counts a single cannon here, although a second one was added to it before the merge
    // and the choice of the mortar.
    Play(R"(expect figures.count == 4
            expect figures.0.level == 2
            expect figures.0.rotation == 90
            expect figures.1.rotation == 90
            expect figures.2.tower == mortar
            expect figures.2.cannons == 1)");
    ASSERT_EQ(MyPath::GetObstacles().size(), 1u);

    PlayWave();
    ExpectToComeBack();
    // What was restored is saved as faithfully as what was played.
    PlayWave();
    ExpectToComeBack();

    // Index 3 is the domino, the last of the four figures. Moving it shows that a restored figure
    // can still be picked up and placed.
    Drop(MyPath::GetFigures().at(3).Figure, {7, 1});
    EXPECT_EQ(MyPath::GetFigures().back().StartIndex, Vec2i(7, 1));
    PlayWave();
    PlayWave();
    Play("until panels has WinPanel within 3\nexpect hearts == 7");
    EXPECT_EQ(StoredText(), "");
}

TEST_F(ResumeTest, QuittingInABattleGoesBackToBeforeItWithPricesAndDifficulty) {
    constexpr int AdaptiveLevel = 16;
    session.Set("win_streak", 6);
    session.Set("MoneyAmount", 900.0f);
    Launch(AdaptiveLevel);
    StandFigure(Post, {3, 4}, 4);
    for (const char* cell : {"1,1", "7,1", "1,4", "6,8", "2,8"})
        Play(fmt::format("drag slot:2 cell:{}\nwait 1.5", cell));
    // Makes sure that the purchases really moved the counters. Otherwise the comparison of prices
    // would prove little.
    ASSERT_GT(PelkoEvents::Instance->PurchasedBlocks(), 0);
    PlayWave();
    ASSERT_GT(Difficulty::Instance->WaveIncrease, 0);
    const std::string before = State();

    // This and the damage below come after the wave was saved, so the resumed game must show no
    // trace of them.
    MoneyData::Spend(50, "Reroll");
    StartBattle();
    Castle::GetDamage(4);
    // Waits until the mine has gone off, so that finding it armed after the restart means
    // something.
    ASSERT_TRUE(session.Until([] { return !IsMineArmed(); }));
    Launch(AdaptiveLevel);
    Play("tap Resume\nwait 2");
    EXPECT_EQ(State(), before);
}

TEST_F(ResumeTest, AReviveIsKeptWithTheTableFiguresAndTheOneInTheFingerGoesBackToTheTable) {
    Launch();
    StandFigure(Post, {3, 4}, 4);
    LoseAndRevive();
    session.Wait(2);
    EXPECT_EQ(StoredText(), "") << "the first wave is never saved";

    PlayWave();
    LoseAndRevive();
    session.Wait(0.3f);
    const auto& slots = TableController::Instance->FigureSpawnPointsList();
    // Two steps take the dealt figure from level 1 to the level 3 expected after the restart.
    slots[0]->GetFigure()->LevelUp();
    slots[0]->GetFigure()->LevelUp();
    // Holds the figure over the board without letting go. The record must still count it among the
    // three on the table.
    playtest::HoldOver(session, *slots[1]->GetFigure(), {6, 6});
    session.Wait(1);
    ASSERT_EQ(Stored()["TableFigures"].size(), 3u);
    ASSERT_EQ(Stored()["Figures"].size(), 1u) << "the figure in the finger has not landed";
    const int nextID = NextItemHolder::Instance->HeldFigure()->ID;

    Launch();
    Play(R"(tap Resume
            wait 2
            expect wave == 2
            expect hearts == 10
            expect figures.count == 1
            expect table.count == 3)");
    EXPECT_EQ(TableController::Instance->FigureSpawnPointsList()[0]->GetFigure()->Level(), 3);
    EXPECT_EQ(NextItemHolder::Instance->HeldFigure()->ID, nextID);
    // A count in spite of its name: one revive in the first wave and one in the second.
    EXPECT_EQ(GameManager::IsRevive(), 2);
    EXPECT_TRUE(Difficulty::Instance->HasRevived);
    Play("drag slot:0 cell:1,1\nwait 1.5\nexpect figures.count == 2");
    PlayWave();
    // The record of a finished wave lists no table figures, while the one written after a revive
    // does.
    EXPECT_THAT(Stored()["TableFigures"], testing::IsEmpty());
}

TEST_F(ResumeTest, FiguresLockedJustAfterAReviveComeBackWithTheirLocksAndPrices) {
    Launch();
    StandFigure(Post, {3, 4}, 4);
    PlayWave();
    session.Set("EnoughFigures", 1);
    MoneyData::Set(1000);
    LoseAndRevive();
    // The second reroll locks a copy behind a video, and a drop lets the next figure in behind a price.
    Play("tap Reroll\nwait 0.15\ntap Reroll\nwait 0.15\ndrag slot:0 cell:1,1\nwait 1");
    Play("expect table.0.lock == coins\nexpect table.1.lock == none\nexpect table.2.lock == video");
    ExpectToComeBack();

    // The price is the one the figure had, and it is paid as before.
    const TableSensor& slot = *TableController::Instance->FigureSpawnPointsList()[0];
    // Worked out before the tap, while the figure still has its price.
    const int coins = static_cast<int>(MoneyData::Amount()) - slot.GetFigure()->Cost();
    session.Tap(Camera::Main()->WorldToScreenPoint(slot.CoinSensor->Canvas->GetObject().Position()));
    Play(fmt::format("wait 1\nexpect table.0.lock == none\nexpect table.2.lock == video\nexpect coins == {}", coins));
}

TEST_F(ResumeTest, AFigureSavedBeforeItsTowerWasChosenGetsTheChoiceAgain) {
    Launch();
    // Reaches level 5 without a tower, and the wave is played with the choice still open.
    StandFigure(Post, {3, 4}, 4)->LevelUp();
    PlayWave();
    Launch();
    Play("tap Resume\ntap ChooseTesla\nwait 1\nexpect figures.0.tower == tesla\nexpect speed == 1");
}

TEST_F(ResumeTest, TheOfferHoldsTheGameAndStartingOverUndoesTheAttempt) {
    design.IsHardLevel = true;
    Launch();
    StandFigure(Post, {3, 4}, 4);
    MoneyData::Spend(70, "Reroll");
    Castle::GetDamage(3);
    session.Set("hardLvlInfo", 1);
    PlayWave();
    Launch();
    const SaveManager& manager = *SaveManager::Instance;
    const Object& hardAlert = GamePlayPanelUI::Instance->_hardLevelAlertAnimator->GetObject();
    EXPECT_EQ(manager.levelText->text, "6");
    EXPECT_EQ(manager.waveText->text, "2");
    // 7 of 10 hearts are left after the damage of 3.
    EXPECT_FLOAT_EQ(manager.heartImg->fillAmount, 0.7f);
    EXPECT_FALSE(hardAlert.IsActiveSelf());
    // Neither the drag nor the key may reach the level behind the offer, whose two buttons are the
    // only controls.
    Play("drag slot:0 cell:1,1\nkey space\nwait 1\nexpect controls.count == 2\nexpect phase == loading");
    EXPECT_EQ(MyPath::FiguresCountOnGrid(), 0);

    Play("tap StartOver\nwait 0.6");
    EXPECT_TRUE(hardAlert.IsActiveSelf());
    // The 70 coins spent come back, 130 to 200, and the new start counts as a second attempt. The
    // load key has no effect once the offer is answered.
    Play(R"(key l
            wait 1
            expect wave == 1
            expect hearts == 10
            expect coins == 200
            expect figures.count == 0
            expect table.count == 3
            expect setting:AttemptCountOfSpecificLevel6 == 2)");
    Launch();
    Play("expect phase == preparation");
}

TEST_F(ResumeTest, TheLoadKeyWorksOnlyWhileTheOfferIsOpen) {
    design.IsBonusLevel = true;
    Launch();
    StandFigure(Post, {3, 4}, 4);
    PlayWave();
    Play("key l\nwait 1\nexpect figures.count == 1");
    Launch();
    // The first key press accepts the offer and the second must do nothing. Resuming continues the
    // first attempt, so the count stays at 1.
    Play(R"(key l
            wait 1
            key l
            wait 1
            expect wave == 2
            expect hearts > 10
            expect figures.count == 1
            expect panels lacks ResumeWindow
            expect setting:AttemptCountOfSpecificLevel6 == 1)");
}

TEST_F(ResumeTest, WithoutAnOfferTheRecordOnlyDecidesTheBalance) {
    Launch();
    // Taken right after the start, before any wave is saved, so it holds a balance but no wave to
    // resume.
    const Json coinsOnly = Stored();
    StandFigure(Post, {3, 4}, 4);
    PlayWave();
    const Json full = Stored();

    // The balance of the record, 200, counts if its level is the current one or if it comes from
    // another version, even with another level. Otherwise the 55 in the settings stay. A Health of
    // -1 rules out the offer without being logged as damage.
    const struct {
        const Json& record;
        Json change;
        int coins;
    } cases[] = {
        {coinsOnly, Json::object(), 200},
        {coinsOnly, {{"Level", 7}}, 55},
        {full, {{"Level", 7}}, 55},
        {full, {{"Health", -1}}, 55},
        {full, {{"GameVersion", "0.0.1"}, {"Level", 7}}, 200},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change.dump());
        Json record = each.record;
        record.update(each.change);
        session.Set("previous_game", record.dump());
        session.Set("MoneyAmount", 55.0f);
        Launch();
        Play(fmt::format("expect wave == 1\nexpect coins == {}", each.coins));
        // The fresh start has replaced the record with one that holds just the balance decided
        // above.
        EXPECT_EQ(Stored()["Wave"], -1);
        EXPECT_EQ(Stored()["CoinsOfLevel"], each.coins);
    }
    EXPECT_EQ(TimesLogged("damaged"), 0);
}

TEST_F(ResumeTest, GivingUpKeepsTheBalanceAndALevelWithALessonIsNeverSaved) {
    Launch();
    StandFigure(Post, {3, 4}, 4);
    PlayWave();
    // Shown as 12, since the fraction is cut off. A return to the balance at the start of the
    // level would show 200.
    MoneyData::SetAmount(12.5f);
    Play("tap Settings\ntap RestartLevel\nwait 1\nexpect wave == 1\nexpect coins == 12");

    Launch(50);
    // Raises the event directly, so no battle has to be played on this level.
    EventsManager::FireOnWaveEnd();
    session.Wait(1);
    EXPECT_EQ(Stored()["Wave"], -1);
}

// A start asks for the record three to five times, and once more for the answer to its offer: a long record would take
// a while to read each time.
TEST_F(ResumeTest, TheStartReadsTheRecordOnceAndAgainOnlyOnceItHasChanged) {
    // A hard level asks once more than another.
    design.IsHardLevel = true;
    Launch();
    StandFigure(Post, {3, 4}, 4);
    PlayWave();
    Json older = Stored();
    older["GameVersion"] = "0.0.1";

    // Offered and restored.
    Launch();
    EXPECT_EQ(SaveManager::RecordReads(), 1);
    Play("tap Resume\nwait 1\nexpect wave == 2");
    EXPECT_EQ(SaveManager::RecordReads(), 1);

    // Refused, and replaced by a coins-only record, which is read when it is next asked for, and only then.
    session.Set("previous_game", older.dump());
    Launch();
    // The count begins anew with each launch, so this is the one read of the older record.
    EXPECT_EQ(SaveManager::RecordReads(), 1);
    EXPECT_EQ(Stored()["Wave"], -1);
    // The first ask reads the replaced record and raises the count to 2. The second finds the text
    // unchanged and reads nothing. Stored above parses the setting by itself and is not counted.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_TRUE(SaveManager::TryLoadForOnlyCoins());
        EXPECT_EQ(SaveManager::RecordReads(), 2);
    }
}

TEST_F(ResumeTest, TheRecordKeepsItsKeysAndTheirOrder) {
    Saving saving(3, 40);
    saving.GameVersion = "1";
    saving.Difficulty = 1.1f;
    saving.Figures = {{.ID = 2, .AttackModuleType = AttackModuleType::Tesla, .AdditionalCannons = {{1, 4}}}};
    EXPECT_EQ(Saving::FromJson(saving.ToJson()).Difficulty, 1.1f);
    // 1 is the same number as a float and as the double parsed from the literal below, while 1.1
    // is not.
    saving.Difficulty = 1;
    // Json keeps the order of its keys and compares it as well, so moving a field fails here just
    // as renaming one does.
    EXPECT_EQ(Json::parse(saving.ToJson()), Json::parse(R"({"Health": 0, "Wave": 3, "Level": 0, "SpawnCost": 0,
        "SpeedUp": false, "RevivedCount": 0, "PurchasedBlocks": 0, "RvBlocks": 0, "ContainerIndex": 0,
        "CurrentCoins": 0, "CoinsOfLevel": 40, "CurrentCoinReward": 0, "GameVersion": "1", "CoinsSpent": 0,
        "MissionStartTime": 0, "ItemCost": 0, "UsedCosts": [], "CurrentCosts": [], "Difficulty": 1, "LevelDecrease": 0,
        "WaveIncrease": 0, "WinStreak": 0, "HasRevived": false, "HadWinStreak": false, "LastNextItemIndex": 0,
        "LastNextItemLevel": 0, "CurrentLevelCalculator": 0, "Is2NdLevelSpawned": false, "Is3RdLevelSpawned": false,
        "Figures": [{"ID": 2, "StartPoint": {"x": 0, "y": 0}, "Rotation": 0, "Type": 0, "Level": 0,
            "Position": {"x": 0, "y": 0, "z": 0}, "GridPosition": {"x": 0, "y": 0, "z": 0}, "AttackModuleBrickID": 0,
            "AttackModuleType": 2, "AdditionalCannons": [{"BrickID": 1, "Level": 4}]}],
        "TableFigures": [], "RemovedObstacles": []})"));
    EXPECT_THAT(Saving::FromJson(R"({"GameVersion": "1"})").RemovedObstacles, testing::IsEmpty());
}

TEST_F(ResumeTest, OnlyALockedTableFigureHasALockInTheRecord) {
    const Json table = Json::parse(R"([{"ID": 1, "Level": 1, "Lock": {"Type": 1, "Price": 40}},
        {"ID": 4, "Level": 2, "Lock": {"Type": 2}}, {"ID": 2, "Level": 1}])");
    const Saving saving = Saving::FromJson(Json{{"GameVersion", "1"}, {"TableFigures", table}}.dump());
    const std::array locks{saving.TableFigures[0].Lock, saving.TableFigures[1].Lock, saving.TableFigures[2].Lock};
    // Guards the dereferences below.
    ASSERT_TRUE(locks[0] && locks[1]);
    EXPECT_EQ(std::pair(locks[0]->Type, locks[0]->Price), std::pair(TableLock::Kind::Coins, std::optional(40)));
    EXPECT_EQ(std::pair(locks[1]->Type, locks[1]->Price), std::pair(TableLock::Kind::Video, std::optional<int>()));
    EXPECT_FALSE(locks[2]) << "As in a record written before figures kept their locks";

    const Json written = Json::parse(saving.ToJson())["TableFigures"];
    // A missing lock reads as null on both sides, so the third figure must not gain one when it is
    // written.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(written[i].value("Lock", Json()), table[i].value("Lock", Json())) << i;
}

}  // namespace
}  // namespace game
