/*
 * Drives whole game sessions to check what a level restart, a changed level record, a pause or an
 * application restart does to the flow state. Progress is held in storage, run state in statics
 * and in the GameManager instance, and the tests tell these apart by what survives. The fixture
 * puts one record into a copy of the assets, and StartLevel plays it under the level number a test
 * asks for. Tests that rewrite the record quit the session before the next round.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/effects/FeedbackPlayer.h"
#include "game/effects/FeedbacksManager.h"
#include "game/flow/Constants.h"
#include "game/flow/Data.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "services/time/GameTimeTween.h"
#include "services/time/TimeManager.h"
#include "support/AssetsCopy.h"
#include "support/GameTest.h"
#include "support/Reports.h"
#include "support/SampleLevel.h"

namespace game {
namespace {

using testing_support::SampleLevel;

/// Every level plays the one record in the copy.
class FlowTest : protected testing_support::AssetsCopy, public testing_support::GameTest {
protected:
    // AssetsCopy stands before GameTest in the base list, so the copied folder exists by the time
    // Path() is handed to GameTest. Keep that order.
    FlowTest() : GameTest({.assetsFolder = Path()}) { WriteLevel(1, SampleLevel()); }
};

TEST_F(FlowTest, EveryRestartPathReloadsWithAFreshBusAndClock) {
    StartLevel(5);
    const std::vector<std::function<void()>> paths{[] { GameManager::Instance->Restart(); },
                                                   EventsManager::FireOnLoseTryAgainBtn,
                                                   [] { IGameManager::GInstance->RestartLevel(); }};
    for (const auto& restart : paths) {
        // A Ref turns false once its object is destroyed, so the check below proves that the old
        // manager is gone, not merely replaced.
        const Ref<GameManager> before = GameManager::Instance;
        EventsManager::OnGamePause.Add(&World::Current(), [] {});
        // Due after 0.1 s, well inside the 0.5 s wait below, so a call that survived the restart
        // would fire and fail the test.
        tween::DelayedCall(World::Current(), 0.1f, [] { ADD_FAILURE() << "outlived the restart"; });
        TimeManager::Pause();
        GameManager::reviveCount = 2;
        restart();
        session.Wait(0.5f);

        EXPECT_FALSE(before);
        EXPECT_EQ(EventsManager::OnGamePause.ListenerCount(), 0u);
        EXPECT_EQ(TimeManager::Time(), 1);
        // The last path, RestartLevel, clears the revive count, while the other two leave it at 2.
        EXPECT_EQ(GameManager::reviveCount, &restart == &paths.back() ? 0 : 2);
    }
    EXPECT_EQ(LevelData::AttemptCountOfSpecificLevel(5), 4);
}

TEST_F(FlowTest, TheSkinFollowsTheDecadeUnlessTheLevelIsHardOrBonus) {
    // Level, changes to the sample and expected skin. The tens of the level pick among four skins:
    // 39 gives 3, while 41 gives 4, which wraps to 0. Level 21 would give 2, so 4 and 5 show that
    // the flags win over the decade.
    const std::tuple<int, const char*, int> cases[] = {
        {9, "{}", 0},
        {11, "{}", 1},
        {39, "{}", 3},
        {41, "{}", 0},
        {21, R"({"IsHardLevel": true})", 4},
        {21, R"({"IsBonusLevel": true})", 5},
    };
    for (const auto& [level, changes, skin] : cases) {
        WriteLevel(1, SampleLevel(changes));
        StartLevel(level);
        const GameManager& manager = *GameManager::Instance;
        EXPECT_EQ(manager.GetEnvironment(), skin) << level;
        EXPECT_EQ(manager.BrickDefaultMaterial(), manager._environmentInfo[skin].BricksMaterial);
        for (int i = 0; i < GameManager::EnvironmentCount; ++i) {
            const Ref<Object> scenery = manager._environmentInfo[i].BG;
            EXPECT_TRUE(!scenery || scenery->IsActiveSelf() == (i == skin));
        }
        session.Quit();
    }
}

TEST_F(FlowTest, GameTimeStopsWithEitherClockAndDoubles) {
    StartLevel(5);
    std::string heard;
    EventsManager::OnGamePause.Add(GameManager::Instance, [&] { heard += "pause "; });
    EventsManager::OnGameResume.Add(GameManager::Instance, [&] { heard += "resume "; });
    EventsManager::OnGameSpeedChanges.Add(GameManager::Instance,
                                          [&] { heard += fmt::format("{} ", TimeManager::Time()); });
    float seconds = 0;
    // A linear run from 0 to 10 in 10 s makes the value equal the game seconds elapsed.
    GameTimeTween::Float(GameManager::Instance, 0, 10, 10, [&](float value) { seconds = value; }).SetEase(Ease::Linear);

    TimeManager::Pause();
    TimeManager::Pause();
    TimeManager::SpeedUp();
    session.Wait(1);
    EXPECT_EQ(seconds, 0);
    TimeManager::Resume();
    // Both pauses announce themselves with time 0, and the speed-up adds the lone 0 because the
    // clock is still paused. Pauses do not nest: one Resume ends both, at the doubled speed of 2.
    EXPECT_EQ(heard, "pause 0 pause 0 0 resume 2 ");
    session.Wait(1);
    EXPECT_NEAR(seconds, 2, 0.01);
    Time::SetScale(0);
    session.Wait(1);
    EXPECT_NEAR(seconds, 2, 0.01);

    EXPECT_EQ(EventsProxy::OnWin(), &EventsManager::OnWin);
    EXPECT_THROW(EventsProxy::Invoke("FireOnLose"), std::invalid_argument);
    session.Quit();
}

TEST_F(FlowTest, ProgressOutlivesTheApplicationAndStaticsDoNot) {
    session.Set("AvaibleLevel", 12);
    StartLevel(7);
    MoneyData::Add(12.5f, "");
    MoneyData::Add(12.75f, "Sale");
    MoneyData::Spend(25, "Block");
    const auto reports = testing_support::Reports(session, "analytics.jsonl").Take("EconomyEvent");
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].at("/transaction/name"_json_pointer), "GoldCoinsSale");
    EXPECT_EQ(reports[0].at("/transaction/productsReceived/virtualCurrencies/0/amount"_json_pointer), 12);
    EXPECT_EQ(reports[1].at("/transaction/name"_json_pointer), "GoldCoinsBlock");
    EXPECT_EQ(reports[1].at("/transaction/productsSpent/virtualCurrencies/0/amount"_json_pointer), 25);
    // The changes net to 12.5 + 12.75 - 25 = 0.25, within the tolerance around 200 that is used
    // after the restart.
    EXPECT_TRUE(MoneyData::IsEnough(200));
    EXPECT_FALSE(MoneyData::IsEnough(201));

    // The static Level keeps 7 until the restart brings it to 8. AvaibleLevel stays at 12, which
    // is already higher.
    LevelData::LevelUp();
    EXPECT_EQ(GameManager::Level, 7);
    Data::SetNewCannon(9);
    GameManager::reviveCount = 1;
    Constants::current_chance3 = 50;
    session.Restart();
    ASSERT_TRUE(session.Until(playtest::IsInLevel));

    EXPECT_EQ(GameManager::Level, 8);
    EXPECT_EQ(LevelData::AvaibleLevel(), 12);
    EXPECT_NEAR(MoneyData::Amount(), 200, 0.25);
    EXPECT_EQ(Data::NewCannon(), 9);
    EXPECT_EQ(GameManager::reviveCount, 0);
    EXPECT_LT(Constants::current_chance3, 50);
}

TEST_F(FlowTest, HitsOnTheCastleShakeAndFlashAndLeaveNoTraceExceptOnABonusLevel) {
    for (const bool bonus : {false, true}) {
        WriteLevel(1, SampleLevel(fmt::format(R"({{"IsBonusLevel": {}}})", bonus)));
        StartLevel(5);
        const FeedbackPlayer& player = *FeedbacksManager::Instance->_OnGetDamage;
        // On the normal level each later hit lands while the effects of the one before still run,
        // so a shake that took a displaced position as its origin would leave a remainder after
        // the wait.
        for (int hit = 0; hit < 3; ++hit) {
            EventsManager::FireOnGetDamage();
            session.Step(5);
            EXPECT_EQ(player.shaken->shakeOffset != Vec3(0), !bonus);
            EXPECT_EQ(player.flash->IsEnabled(), !bonus);
        }
        session.Wait(1);
        EXPECT_EQ(player.shaken->shakeOffset, Vec3(0));
        EXPECT_FALSE(player.flash->IsEnabled());
        session.Quit();
    }
}

}  // namespace

}  // namespace game
