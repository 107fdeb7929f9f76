/*
 * Plays battles through scripted taps and waits to check when booster buttons show, what a use
 * costs, how refills are earned and how long timed boosts last. A test writes the settings it
 * needs, opens a level and then drives it with Play. Wave start and revive are fired straight on
 * EventsManager, so the buttons change phase without a fight.
 */
#include "engine/ui/Label.h"
#include "game/boosters/Booster.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "services/local/LocalSuite.h"
#include "services/time/TimeManager.h"
#include "support/TableTest.h"

namespace game {
namespace {

class BoosterTest : public testing_support::TableTest {
protected:
    // Runs before the test body, so the setting is in place when StartLevel opens the battle.
    BoosterTest() { session.Set("BoosterTutorials", 9); }

    static constexpr int AllUnlockedLevel = 19;
};

TEST_F(BoosterTest, ButtonsAreLockedUntilTheirLevel) {
    StartLevel(7);
    Play("expect controls lacks NewBlock\nexpect controls lacks NewCannon\nset Level 14\nrestart\nwait 2");
    Play("expect controls has NewBlock\nexpect controls lacks CannonBoost");
    // At level 14 the wave start trades NewBlock for CannonBoost, and the revive below trades them
    // back. Freeze is still locked.
    EventsManager::FireOnWaveStart();
    Play("wait 0.5\nexpect controls has CannonBoost\nexpect controls lacks Freeze\nexpect controls lacks NewBlock");
    EventsManager::FireOnReviveBtn();
    Play("wait 1\nexpect controls lacks CannonBoost\nexpect controls has NewBlock");
}

TEST_F(BoosterTest, ANewBlockIsSpentOnlyWhenItHasASlot) {
    StartLevel(AllUnlockedLevel);
    Play("key a\nwait 0.5\nexpect table.count == 3");
    // The first tap brings the table from 3 figures to 4. The second finds it full and must leave
    // both the count and the stock alone.
    Play("tap NewBlock\ntap NewBlock\nwait 1\nexpect controls lacks NewBlock");
    ASSERT_EQ(FigureCount(), 4);
    EXPECT_EQ(FigureAt(3)->LEVEL, 2);
    EXPECT_EQ(Data::NewBlockBooster(), 1);

    Stock({1});
    Play("tap NewBlock\nwait 1.5");
    EXPECT_EQ(Table().OpenSensors().size(), 3);
    EXPECT_TRUE(
        std::ranges::any_of(Table().GetFiguresOnTable(), [](Ref<Figure> figure) { return figure->LEVEL == 2; }));

    Stock({1, 2, 3});
    GameManager::Instance->Debuggable = true;
    Play("key a\nwait 1\nexpect table.count == 4\nexpect setting:NewBlockBooster == 0");
}

TEST_F(BoosterTest, ANewCannonLandsOnAPlacedFigureAndIsKeptWithoutABrick) {
    StartLevel(AllUnlockedLevel);
    Table().ClearTable();
    // Nothing stands on the board yet, so the tap must not cost a cannon.
    Play("wait 0.1\ntap NewCannon\nexpect setting:NewCannon == 2");
    Stock({2});
    const Ref<Figure> figure = Place(0);
    Play("tap NewCannon\nwait 1\nexpect setting:NewCannon == 1");
    EXPECT_EQ(figure->CannonsCount(), 2);
}

TEST_F(BoosterTest, TimedBoostsRunOnGameTimeAndAreNotRestarted) {
    StartLevel(AllUnlockedLevel);
    const BoostersManager& manager = *BoostersManager::instance;
    EventsManager::FireOnWaveStart();
    Play("tap Freeze\nwait 3\ntap Freeze\ntap CannonBoost\nexpect setting:FreezeBooster == 1");
    EXPECT_TRUE(manager.timerBg2->IsActiveSelf());
    TimeManager::Pause();
    session.Wait(5);
    // Three of the freeze's ten seconds ran before the pause, and the five waited since are not
    // game time: 10 - 3 = 7. Had the second tap restarted it, the label would be back near ten.
    EXPECT_EQ(manager._freezeBoostTimeText->text, "00:07");
    TimeManager::Resume();
    session.Wait(7.5f);
    EXPECT_FALSE(BoostersManager::IsFreezeBoost());
    EXPECT_TRUE(BoostersManager::IsCannonBoost() && manager.timerBg1->IsActiveSelf());
    EventsManager::FireOnReviveBtn();
    EXPECT_FALSE(BoostersManager::IsCannonBoost());
}

TEST_F(BoosterTest, AVideoRefillsTwoAndNothingElseDoes) {
    session.Set("NewBlockBooster", 0);
    StartLevel(AllUnlockedLevel);
    LocalSuite::conditions.refusesVideos = true;
    Play("tap AddNewBlock\nwait 0.3\nexpect controls lacks RefillForCoins\ntap RefillForVideo");
    EXPECT_EQ(TimeManager::Time(), 0);
    LocalSuite::conditions.refusesVideos = false;
    // The offer outlives the refusal, so it is tapped again without being reopened. Closing the
    // video early earns nothing, but the game clock runs again.
    Play("wait 2\ntap RefillForVideo\ntap VideoClose\nwait 2\nexpect setting:NewBlockBooster == 0");
    EXPECT_EQ(TimeManager::Time(), 1);
    Play(
        "tap AddNewBlock\ntap RefillForVideo\nwait 6\nexpect setting:NewBlockBooster == 2\nexpect controls has "
        "NewBlock");
}

TEST_F(BoosterTest, EveryPaidRefillIsKeptThroughARestart) {
    session.Set("NewCannon", 0);
    // Without this flag the offer has no RefillForCoins, as the video test checks.
    SetRemoteConfig(R"({"booster_with_money": true})");
    StartLevel(AllUnlockedLevel);
    MoneyData::Set(1000);
    Play("tap AddNewCannon\ntap RefillForCoins\ntap AddNewCannon\ntap RefillForCoins");
    EXPECT_LT(Coins(), 1000);
    Play("restart\nexpect setting:NewCannon == 2");
}

}  // namespace
}  // namespace game
