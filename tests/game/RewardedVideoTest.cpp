/*
 * Drives rewarded videos through AdsContainer against the local suite and checks which callbacks
 * run, in what order, and what becomes of the clock. Ask hands over callbacks that append words to
 * one string, so a test can compare the whole sequence at once. Refusals and a late or absent
 * suite are set up through LocalSuite::conditions.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/flow/GameManager.h"
#include "services/ads/AdsContainer.h"
#include "services/boot/FirebaseInitializationWaiter.h"
#include "services/local/LocalSuite.h"
#include "services/suite/PelkoAnalytics.h"
#include "services/suite/PelkoCore.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Json = nlohmann::json;

class RewardedVideoTest : public testing_support::GameTest {
protected:
    bool Ask(AdsContainer::Action onSucceed = {}) {
        if (!onSucceed) onSucceed = [this] { heard += "reward "; };
        // The closed entry records the time scale at the moment of the callback, which shows
        // whether the clock was already restored by then.
        return AdsContainer::Instance->ShowRewarded(
            GameManager::Instance, "X2Reward", onSucceed, [this] { heard += fmt::format("closed:{} ", Time::Scale()); },
            AdsContainer::GetRvData(), [this] { heard += "started "; });
    }

    // The file holds one JSON value per line, so the last line is the newest report. With no line
    // at all the parse throws.
    static Json LastReport() {
        std::ifstream file(World::Current().Options().saveFolder / "analytics.jsonl");
        std::string last;
        for (std::string line; std::getline(file, line);) last = line;
        return Json::parse(last);
    }

    static float IconScale() { return AdsContainer::Instance->loading->LocalScale().x; }

    std::string heard;
};

TEST_F(RewardedVideoTest, WatchingToTheEndRewardsAndThenCloses) {
    StartLevel(5);
    ASSERT_TRUE(Ask());
    // A second request while a video is showing is refused, and it adds no second "started" to the
    // string.
    EXPECT_FALSE(Ask());
    // The checks at 2.9 and 3.1 seconds bracket the end of the video. The wait goes on although
    // the time scale is 0.
    session.Wait(2.9f);
    EXPECT_EQ(heard, "started ");
    EXPECT_EQ(Time::Scale(), 0);
    session.Wait(0.2f);
    EXPECT_EQ(heard, "started reward closed:1 ");
    EXPECT_FALSE(playtest::ControlPoint("VideoClose"));
    EXPECT_EQ(LastReport()["additionalData"], Json::parse(R"({"mission_data": {"mission_type": "main",
        "mission_name": "main_5", "mission_id": 5, "mission_attempt": 1, "step_count": 1, "step_name": "wave_1"}})"));
}

TEST_F(RewardedVideoTest, ClosingEarlyOnlyClosesAndKeepsAWindowsPause) {
    StartLevel(5);
    // The pause is in force before the video begins, so closing has to give back 0 and not 1.
    Time::SetScale(0);
    ASSERT_TRUE(Ask());
    Play("drag slot:0 cell:4,4");
    EXPECT_THAT(playtest::DescribeGame()["figures"], testing::IsEmpty());
    EXPECT_THAT(playtest::DescribeGame()["panels"].dump(), testing::HasSubstr("VideoCard"));
    // Waiting 4 seconds goes past the full length of a video, so a reward that came late would
    // show up in the string.
    Play("tap VideoClose\nwait 4");
    EXPECT_EQ(heard, "started closed:0 ");
}

TEST_F(RewardedVideoTest, TheClockRunsAgainAfterAFailedRewardOrAReload) {
    StartLevel(5);
    ExpectExceptions(1);
    ASSERT_TRUE(Ask([] { throw std::runtime_error("no reward"); }));
    session.Wait(3.1f);
    // The exchange empties the string, so the second half starts from nothing.
    EXPECT_EQ(std::exchange(heard, {}), "started closed:1 ");

    ASSERT_TRUE(Ask());
    // The restart comes while the video is showing: neither reward nor close is heard, yet the
    // clock runs again.
    GameManager::Instance->Restart();
    session.Wait(3.1f);
    EXPECT_EQ(heard, "started ");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RewardedVideoTest, ARefusalCallsNothingAndFlashesTheIconAnew) {
    StartLevel(5);
    LocalSuite::conditions.refusesVideos = true;
    EXPECT_FALSE(Ask());
    session.Wait(1);
    EXPECT_FALSE(Ask());
    session.Wait(1.9f);
    // It is now 2.9 seconds since the first refusal but 1.9 since the second. The icon is still at
    // full size because the second refusal began the flash again.
    EXPECT_EQ(IconScale(), 1);
    session.Wait(2);
    EXPECT_EQ(IconScale(), 0);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(TimesLogged("ads in not ready"), 2);
}

TEST_F(RewardedVideoTest, ALateOrAbsentSuiteRefusesUntilItIsReady) {
    session.Set(FirebaseInitializationWaiter::VariantKey(), "control");
    StartLevel(5, [] { LocalSuite::conditions.absent = true; });
    EXPECT_FALSE(Ask());
    PelkoAnalytics::AbCohort("colours", "b");
    session.Quit();

    StartLevel(5, [] { LocalSuite::conditions.readyAfter = 60; });
    // The listener is added before the restart and must still be heard after it, once.
    PelkoCore::OnInitialized.Add(&World::Current(), [&] { heard += "ready "; });
    EXPECT_FALSE(Ask());
    GameManager::Instance->Restart();
    // The suite is ready after 60 seconds, so the limit of 61 leaves one to spare.
    ASSERT_TRUE(session.Until(PelkoCore::IsInitialized, 61));
    EXPECT_TRUE(Ask());
    EXPECT_EQ(heard, "ready started ");

    PelkoAnalytics::MissionFailed({.missionName = "main_5", .userScore = 3});
    EXPECT_EQ(LastReport()["event"], "MissionFailed");
    EXPECT_EQ(LastReport()["missionName"], "main_5");
    EXPECT_EQ(LastReport()["userScore"], 3);
}

}  // namespace

}  // namespace game
