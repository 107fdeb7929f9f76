/*
 * Plays the figure table through a running game: placing, buying, merging, rerolling and the
 * passage into a wave. Tests start a level, act through taps, drags and short scripts or fire the
 * game's events directly, then wait for the animations and compare slots, coins and locks. Table
 * indices shift whenever a figure leaves, so a test that follows one figure keeps a reference to
 * it from before the move. Many tests act in the middle of a hand-over or a drag, where two owners
 * could claim one slot.
 */
#include "support/TableTest.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/levels/EnemySpawner.h"
#include "game/table/CoinSensor.h"
#include "game/table/FiguresSpawner.h"
#include "game/table/NextItemHolder.h"
#include "game/table/RVSensor.h"
#include "game/ui/EnoughFiguresPanelUI.h"
#include "playtest/Disorder.h"
#include "playtest/Targets.h"
#include "services/local/LocalSuite.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing_support::TableTest;

constexpr int PlainLevel = 12;

NextItemHolder& Holder() {
    return *NextItemHolder::Instance;
}

Vec2 OnScreen(Vec3 point) {
    return Camera::Main()->WorldToScreenPoint(point);
}

Vec2 TagOf(const TableSensor& slot) {
    return OnScreen(slot.CoinSensor->Canvas->GetObject().Position());
}

// The current level is held as a shared constant, so the change is made to a copy that then
// replaces it in the spawner. It has to come after StartLevel, which provides the level to copy.
void ChangeLevel(const std::function<void(LevelInfo&)>& change) {
    LevelInfo level = EnemySpawner::CurrentLevel();
    change(level);
    EnemySpawner::Instance->_levelInfo = std::make_shared<const LevelInfo>(level);
}

TEST_F(TableTest, APlacementShiftsTheRowAndBringsTheNextFigureInWithoutAJump) {
    StartLevel(PlainLevel);
    ASSERT_EQ(FigureCount(), 3);
    // Listed in the order expected after the placement: the held figure enters at 0, and the
    // figures at 0 and 1 move up to 1 and 2.
    const std::vector<Ref<Figure>> staying{Holder().HeldFigure(), FigureAt(0), FigureAt(1)};

    playtest::HoldOver(session, *FigureAt(2), FreeCell(*FigureAt(2)));
    std::map<Ref<Figure>, Vec3> last;
    for (const Ref<Figure>& figure : staying) last[figure] = figure->GetFigurePosition();
    session.Release();
    for (int step = 0; step < 70; ++step) {
        for (auto& [figure, position] : last) {
            // The first comparison runs before any step, so it also catches a jump made by Release
            // itself.
            EXPECT_LT(Distance(position, figure->GetFigurePosition()), 1) << "step " << step;
            position = figure->GetFigurePosition();
        }
        session.Step();
    }

    ASSERT_EQ(FigureCount(), 3);
    EXPECT_EQ(staying, (std::vector{FigureAt(0), FigureAt(1), FigureAt(2)}));
    EXPECT_TRUE(FigureAt(0)->IsWithCoin);
    EXPECT_TRUE(FigureAt(1)->IsUnlocked());
    // Three in the row and one held make four, so this is the fifth figure dealt, in agreement
    // with the 2 in fifth place in GivesOneLevel2AndOneLevel3ACycle.
    EXPECT_EQ(Holder().HeldFigure()->LEVEL, 2);
}

TEST_F(TableTest, TheRowNearestToTheTableTakesEveryKindOfFigure) {
    for (const int level : {6, 12, 41}) {
        for (int id = 1; id <= 13; ++id) {
            StartLevel(level);
            Stock({id});
            EXPECT_FALSE(Place(0)->IsOnTable) << "level " << level << ", ID " << id;
            // Quitting ends the game of this pass, so each of the 39 pairs of level and ID is
            // tried on a table of its own.
            session.Quit();
        }
    }
}

TEST_F(TableTest, APlacementDuringAHandOverLeavesNoGap) {
    StartLevel(PlainLevel);
    // Taken before Place, because the placement shifts the indices.
    const Ref<Figure> second = FigureAt(1);
    Place(2, 0);
    second->ClearTable();
    second->GetObject().Destroy();
    session.Step();
    // A second placement is announced while the first hand-over still runs. Both gaps must be
    // filled, with one figure in each of the three open slots.
    EventsManager::FireOnAddFigureToGrid();
    session.Wait(1.5f);
    EXPECT_EQ(FigureCount(), 3);
    EXPECT_EQ(Table().OpenSensors().size(), 3);
}

TEST_F(TableTest, AFullTableIsPointedOutOnceBeforeTheFirstReroll) {
    StartLevel(PlainLevel);
    const int coins = Coins();
    // The first tap only opens the panel and records that it was shown; the tap after closing it
    // pays the 100. Other tests set EnoughFigures beforehand to skip this.
    Play("tap Reroll\nwait 0.5\nexpect setting:EnoughFigures == 1");
    EXPECT_EQ(Coins(), coins);
    EnoughFiguresPanelUI::instance->ClosePanel();
    Play("tap Reroll");
    EXPECT_EQ(Coins(), coins - 100);
}

TEST_F(TableTest, ATagChargesOnceAndOnlyAFreeFigureTurns) {
    StartLevel(PlainLevel);
    Place(0);
    const int coins = Coins();
    const int price = Holder().FigureCoinCost;
    const int angle = FigureAt(0)->RotationAngle();
    EXPECT_EQ(Slot(0).CoinSensor->Price->text, std::to_string(price));
    // The figure is still locked, so a tap on its slot must not turn it.
    Play("tap slot:0");
    EXPECT_EQ(FigureAt(0)->RotationAngle(), angle);

    session.Tap(TagOf(Slot(0)));
    // The second tap follows with no wait between, while the purchase may still be running, and
    // must not charge again.
    session.Tap(TagOf(Slot(0)));
    Play("wait 0.6\ntap slot:0");
    EXPECT_EQ(Coins(), coins - price);
    // The remainder covers a figure that stood at 270 and turns to 0.
    EXPECT_EQ(FigureAt(0)->RotationAngle(), (angle + 90) % 360);
    EXPECT_FALSE(Slot(0).CoinSensor->GetObject().IsActiveSelf());
}

TEST_F(TableTest, DraggingByTheTagBuysAtTheDropOnly) {
    StartLevel(PlainLevel);
    Place(0);
    const int coins = Coins();
    const Ref<Figure> figure = FigureAt(0);
    // This drag ends beside the tag, still over the table. It must count neither as a tap that
    // buys nor as a placement.
    session.Drag(TagOf(Slot(0)), TagOf(Slot(0)) + Vec2(60, 20));
    session.Wait(0.6f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(figure->IsWithCoin);

    session.Drag(TagOf(Slot(0)), playtest::DropPoint(*figure, FreeCell(*figure)));
    session.Wait(1.2f);
    EXPECT_FALSE(figure->IsOnTable);
    EXPECT_EQ(Coins(), coins - Holder().FigureCoinCost);
    EXPECT_FALSE(FigureAt(0)->IsUnlocked()) << "The purchase must not unlock the figure that followed";
}

TEST_F(TableTest, AVideoLockSurvivesRefusedAndClosedVideosAndUnlocksOnlyItsOwnFigure) {
    StartLevel(PlainLevel);
    Place(0);
    MoneyData::Set(0);
    const Ref<Figure> figure = FigureAt(0);
    // With the purse empty, the lock that Place(0) leaves for coins in the tests above asks for a
    // video instead.
    ASSERT_TRUE(figure->IsWithRV && !figure->IsWithCoin);

    LocalSuite::conditions.refusesVideos = true;
    session.Tap(TagOf(Slot(0)));
    Place(0);
    LocalSuite::conditions.refusesVideos = false;
    // The drop starts a video that is closed early, so the figure has to return to its slot with
    // the lock intact.
    Place(0, 0.3f);
    Play("tap VideoClose\nwait 1.2");
    ASSERT_EQ(FigureCount(), 3);
    ASSERT_EQ(FigureAt(0), figure);
    EXPECT_TRUE(figure->IsWithRV);

    Place(0);
    SitThroughVideo();
    EXPECT_FALSE(figure->IsOnTable);
    ASSERT_EQ(FigureCount(), 3);
    // The video paid for the placed figure alone; its successor in slot 0 keeps its own lock.
    EXPECT_TRUE(FigureAt(0)->IsWithRV);

    session.Tap(TagOf(Slot(0)));
    SitThroughVideo();
    EXPECT_TRUE(FigureAt(0)->IsUnlocked());
    EXPECT_FALSE(Place(0)->IsOnTable);
}

TEST_F(TableTest, PricesDoubleEveryThirdAndUnpaidOnesComeBackAfterTheWave) {
    StartLevel(PlainLevel);
    Holder().CurrentCost = 10;
    // Allocates each price as it is handed out, since the doubling depends on how many have been
    // taken.
    const auto take = [](int count) {
        std::vector<int> prices;
        while (std::ssize(prices) < count) Holder().AllocatePrice(prices.emplace_back(Holder().GetPrice()));
        return prices;
    };
    EXPECT_THAT(take(7), ElementsAre(10, 10, 10, 20, 20, 20, 40));
    for (const int paid : {10, 10, 10, 20, 20}) Holder().ReleasePrice(paid);
    EventsManager::FireOnWaveStart();
    // Of the seven prices, 20 and 40 were not released, so they come back first. The series then
    // goes on with the two 40s still due before the step to 80.
    EXPECT_THAT(take(5), ElementsAre(20, 40, 40, 40, 80));
}

TEST_F(TableTest, MergesOnTheTableFollowLevelsAndLocks) {
    struct Case {
        int level;
        bool figurePriced;
        bool targetPriced;
        int coins;
        bool merges;
        int coinsLeft;
    };
    StartLevel(PlainLevel);
    // Level 3 still merges and level 4 does not. Each priced figure costs 60, so two need 120 and
    // 119 buys nothing, while with one priced 70 leaves 10. A refused merge must leave the coins
    // untouched.
    for (const Case& test :
         {Case{3, false, false, 0, true, 0}, Case{4, false, false, 0, false, 0}, Case{1, true, true, 119, false, 119},
          Case{1, true, true, 120, true, 0}, Case{1, false, true, 70, true, 10}, Case{1, true, false, 70, true, 10},
          Case{1, true, false, 59, false, 59}}) {
        SCOPED_TRACE(fmt::format("level {}, {} coins", test.level, test.coins));
        Holder().ClearHolder();
        Stock({3, 3, 5});
        const Ref<Figure> figure = Table().GetFigureIndex(0);
        const Ref<Figure> target = Table().GetFigureIndex(1);
        MoneyData::SetAmount(static_cast<float>(test.coins));
        for (const auto& [each, priced] :
             {std::pair(figure, test.figurePriced), std::pair(target, test.targetPriced)}) {
            each->LEVEL = test.level;
            // Reset for each figure, so that both cost 60 whatever earlier cases did to the price.
            Holder().CurrentCost = 60;
            if (priced) each->CoinSensorOn();
        }
        session.Press(playtest::GrabPoint(*figure));
        session.Move(playtest::GrabPoint(*target));
        session.Release();
        session.Wait(1.5f);
        // A merge counts as 1 here, so the target gains one level or stays as it was.
        EXPECT_EQ(target->LEVEL, test.level + test.merges);
        EXPECT_EQ(FigureCount(), test.merges ? 2 : 3);
        EXPECT_EQ(Coins(), test.coinsLeft);
    }
}

TEST_F(TableTest, AFigureKeepsItsSlotWhileTheVideoForItsMergeRuns) {
    StartLevel(PlainLevel);
    Stock({3, 1, 3});
    const Ref<Figure> locked = FigureAt(0);
    Slot(0).RVSensorOn();
    session.Press(playtest::GrabPoint(*locked));
    // Both figures have ID 3, so dropping one on the other asks for a merge, which the lock turns
    // into a video.
    session.Move(playtest::GrabPoint(*FigureAt(2)), 2);
    session.Step();
    EventsManager::FireOnAddFigureToGrid();  // As when a turn on the board ends now.
    session.Step(2);
    session.Release();
    Play("wait 1\ntap VideoClose\nwait 2");

    // Slot and figure must still point at each other: the placement announced during the drag may
    // not hand the slot to another figure.
    EXPECT_EQ(locked->Sensor()->GetFigure(), locked);
    EXPECT_THAT(playtest::FindDisorder(), testing::IsEmpty());
}

TEST_F(TableTest, TheBoostersBlockLeavesTheSlotOfAFigurePickedUpMeanwhile) {
    // With videos refused, the locked figure cannot be bought at the drop and has to come back to
    // its slot.
    StartLevel(PlainLevel, [] { LocalSuite::conditions.refusesVideos = true; });
    const Ref<Figure> locked = FigureAt(2);  // Beside where the block arrives.
    Slot(2).RVSensorOn();
    session.Tap(playtest::TargetPoint("NewBlock"));
    playtest::HoldOver(session, *locked, FreeCell(*locked));
    session.Wait(0.5f);
    session.Release();
    session.Wait(2);

    // Three from the row and the new block. If the block took the slot of the figure in hand, two
    // figures would claim it on the return.
    EXPECT_EQ(FigureCount(), 4);
    EXPECT_THAT(playtest::FindDisorder(), testing::IsEmpty());
}

TEST_F(TableTest, FiguresChangePlacesAndAFourthComesBackFromTheBoard) {
    StartLevel(PlainLevel);
    Stock({2, 3, 5});
    const Ref<Figure> first = FigureAt(0);
    const Vec2 farRight = playtest::GrabPoint(*FigureAt(2)) + Vec2(140, 0);
    session.Press(playtest::GrabPoint(*first));
    session.Move(farRight, 40);
    session.Wait(0.3f);
    session.Release();
    session.Wait(0.6f);
    EXPECT_EQ(FigureAt(2), first);

    const Ref<Figure> placed = Place(2);
    // Keeps the drop from merging with a figure of the row, which would leave three instead of
    // four.
    Table().CanMerge = false;
    session.Drag(playtest::GrabPoint(*placed), farRight);
    session.Wait(0.8f);
    ASSERT_EQ(FigureCount(), 4);
    EXPECT_EQ(FigureAt(3), placed);
    EXPECT_FALSE(TableController::AnySpace());
    EXPECT_NEAR(Slot(3).Rect->SizeDelta().x, 6.2f, 0.01f);
}

TEST_F(TableTest, RerollsDealTheContainersAndEverySecondOffersALockedCopy) {
    session.Set("EnoughFigures", 1);
    StartLevel(PlainLevel);
    using enum FigurePrefabType;
    ChangeLevel([](LevelInfo& level) { level.Figures = {{.figuresType = {Figure1, Figure2, Figure3}}}; });
    const int placedId = Place(1)->ID;
    // Pays for rerolls at 100 and 200 and leaves 50. The next costs 400, so the paid button goes
    // and the video one is used.
    MoneyData::Set(350);

    Play("tap Reroll\nwait 1");
    EXPECT_THAT((std::vector{FigureAt(0)->ID, FigureAt(1)->ID, FigureAt(2)->ID}), ElementsAre(2, 1, 3));
    Play("tap Reroll\nwait 1.5\nexpect coins == 50\nexpect controls lacks Reroll");
    ASSERT_EQ(FigureCount(), 3);
    const Ref<Figure> copy = FigureAt(2);
    // The second reroll puts a copy of the figure placed on the board into the last slot, at level
    // 2 and behind a video.
    EXPECT_TRUE(copy->ID == placedId && copy->LEVEL == 2 && copy->IsWithRV);
    EXPECT_TRUE(FigureAt(1)->IsUnlocked());

    Table().ClearTable();
    Play("wait 0.1\ntap VideoReroll");
    SitThroughVideo();
    EXPECT_EQ(FigureCount(), 3) << "A watched video pays, whatever the balance";
    EXPECT_EQ(Coins(), 50);
    // The video reroll takes no coins but still doubles the price, from 400 to 800.
    EXPECT_EQ(TableController::FiguresPrices, 800);
}

TEST_F(TableTest, ARerollIsPaidOnceForADoubleTapAndDealsNothingIntoAWave) {
    session.Set("EnoughFigures", 1);
    StartLevel(PlainLevel);
    MoneyData::Set(1000);
    // The double tap costs 100 once. The last tap leaves a deal under way when the wave starts,
    // and that deal must not reach the table.
    Play("tap Reroll\ntap Reroll\nwait 1\nexpect coins == 900\nexpect table.count == 3\ntap Reroll");
    EventsManager::FireOnWaveStart();
    Play("wait 0.5\nexpect table.count == 0");
}

TEST_F(TableTest, ARewardedDealLeavesTheSlotOfAFigureInHand) {
    StartLevel(PlainLevel);
    Place(0);
    const Ref<Figure> locked = FigureAt(0);
    playtest::HoldOver(session, *locked, FreeCell(*locked));
    Table().SpawnFiguresReroll2();
    session.Wait(0.5f);
    // The slot stays reserved for the figure in hand, which needs it to return to if it is not
    // placed.
    EXPECT_TRUE(locked->Sensor()->IsFigureInHand());
    EXPECT_EQ(Table().GetRewardedStatus(), TableController::RewardedClearTarget::Default);
}

TEST_F(TableTest, TheRewardedRerollFillsTheRewardSlotsAndASaleFliesToThePurse) {
    session.Set("EnoughFigures", 1);
    // Set before the level starts. With it the Reroll button plays a video, and the reward appears
    // in the rewarded slots.
    SetRemoteConfig(R"({"new_blocks_rv": true})");
    StartLevel(PlainLevel);
    Play("tap Reroll");
    SitThroughVideo();
    ASSERT_EQ(Table().GetRewardedStatus(), TableController::RewardedClearTarget::Default);
    const Ref<Figure> reward = Table()._rewardedSpawnPoints[1]->GetFigure();
    playtest::DropOn(session, *reward, FreeCell(*reward));
    EXPECT_FALSE(reward->IsOnTable);

    const int coins = Coins();
    Table().ClearTable();
    session.Wait(1.5f);
    EXPECT_EQ(Coins(), coins) << "What a reroll gave is not sold";

    // This figure comes straight from a prefab and not from a reroll, so clearing it is a sale.
    Table().FigurePrefabList()[0].Instantiate()->ToTableRewardedRoll(Table()._rewardedSpawnPoints[0], false, false);
    Table().ClearRewardedTable();
    session.Wait(0.9f);
    EXPECT_EQ(Coins(), coins);
    session.Wait(0.5f);
    // The 20 coins are credited when the flight ends, somewhere between 0.9 and 1.4 seconds after
    // the clearing.
    EXPECT_EQ(Coins(), coins + 20);
}

TEST_F(TableTest, TheNextFigureOutlastsAWaveThatStartsDuringAHandOverEvenWithoutAPool) {
    StartLevel(PlainLevel);
    // An empty pool has nothing to draw from, so the figure held after the revival can only match
    // if it was remembered.
    ChangeLevel([](LevelInfo& level) { level.FiguresPool.clear(); });
    Place(2, 0.1f);
    // Copied as plain values, because the held figure itself is gone once the wave has started.
    const std::pair next{Holder().HeldFigure()->ID, Holder().HeldFigure()->LEVEL};

    EventsManager::FireOnWaveStart();
    session.Wait(1.2f);
    EXPECT_EQ(FigureCount(), 0);
    EXPECT_FALSE(Holder().HeldFigure());
    EventsManager::FireOnReviveBtn();
    session.Wait(1);
    ASSERT_EQ(FigureCount(), 3);
    EXPECT_EQ(std::pair(Holder().HeldFigure()->ID, Holder().HeldFigure()->LEVEL), next);
    for (const Ref<TableSensor>& slot : playtest::FilledSlots()) {
        EXPECT_TRUE(slot->Image->IsActiveAndEnabled());
        EXPECT_FALSE(slot->CoinSensor->IsActiveAndEnabled() || slot->RvSensor->IsActiveAndEnabled());
    }
}

TEST_F(TableTest, TheBattleKeyDuringAHandOverClearsTheLockedFiguresInsteadOfFreeingThem) {
    session.Set("BTN", 1);  // The warning of free figures on the table has been seen.
    StartLevel(PlainLevel);
    Place(2, 0.1f);
    std::vector<Ref<Figure>> locked;
    for (const Ref<TableSensor>& slot : playtest::FilledSlots()) {
        if (!slot->GetFigure()->IsUnlocked()) locked.push_back(slot->GetFigure());
    }
    if (Holder().HeldFigure() && !Holder().HeldFigure()->IsUnlocked()) locked.push_back(Holder().HeldFigure());
    // Without a locked figure the loop below would check nothing and pass.
    ASSERT_FALSE(locked.empty());
    const int coins = Coins();

    Play("key space\nuntil phase == battle within 1");
    session.Wait(1.2f);
    for (const Ref<Figure>& figure : locked) {
        // A reference tests false once its object is destroyed, so both finished and pending
        // destruction count as cleared.
        EXPECT_TRUE(!figure || figure->GetObject().IsDestroyPending());
    }
    EXPECT_EQ(Coins(), coins);
}

TEST(NextFigureLevelCalculator, GivesOneLevel2AndOneLevel3ACycle) {
    NextFigureLevelCalculator calculator{};
    std::string levels;
    for (int figure = 0; figure < 21; ++figure) {
        levels += calculator.Is2NdLevel(false) ? '2' : calculator.Is3RdLevel() ? '3' : '1';
        calculator.Add();
    }
    // The 2s stand at places 5 and 15 and the 3s at 11 and 21, so each comes once in ten figures.
    EXPECT_EQ(levels, "111121111131112111113");
}

}  // namespace
}  // namespace game
