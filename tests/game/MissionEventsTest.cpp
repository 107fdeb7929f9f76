/*
 * Plays battles on level 19 and checks which reports reach the analytics, attribution and events
 * files as missions start, advance, end or are abandoned. Missions() collects the new mission
 * events, checks the fields they share and shortens them to strings, while Data() looks into the
 * full records of that same call. The order of reads matters, as a report turns up in the first
 * read after it was written. Attempt numbers go on from a stored count of 2, so a test's first
 * mission is #3.
 */
#include "engine/storage/Settings.h"
#include "game/flow/MoneyData.h"
#include "services/local/LocalAttribution.h"
#include "support/BattleTest.h"
#include "support/Finger.h"
#include "support/Reports.h"

namespace testing_support {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

class MissionEventsTest : public BattleTest {
protected:
    /// Every booster is unlocked, and no lesson runs.
    static constexpr int Level = 19;

    MissionEventsTest() {
        session.Set("BTN", 1);
        session.Set("BoosterTutorials", 9);
        session.Set("AttemptCountOfSpecificLevel19", 2);
    }

    /// Two enemies a wave, who cannot bring the castle down.
    void Start(int waves = 3) { Load(Lane(2, waves), Level); }

    // A failed ASSERT_TRUE ends just this helper; the test that called it goes on.
    void PlayWave() {
        Play("tap Battle");
        ASSERT_TRUE(UntilWaveEnds());
        session.Wait(2);
    }

    void LoseWave() {
        Play("tap Battle\nwait 1");
        // The lane's enemies cannot destroy the castle, so the full damage is dealt directly.
        Castle::GetDamage(Castle::FullHearts);
        Play("until panels has LosePanel within 5\nwait 2");
    }

    /// The mission events since the last call, as "Step wave_1 #3 'reason'". `last` keeps them whole.
    std::vector<std::string> Missions() {
        std::vector<std::string> told;
        last = analytics.Take("Mission");
        for (const json& event : last) {
            const json& data = event.at("additionalData");
            // Drops the seven letters of Mission: MissionStarted becomes Started.
            const std::string name = event.at("event").get<std::string>().substr(7);
            const std::string step = data.at("mission_data").at("step_name");
            ExpectCommonFields(event, name);
            EXPECT_EQ(step, "wave_" + data["mission_data"].at("step_count").dump());
            told.push_back(fmt::format("{} {} #{}", name, step, event.at("missionAttempt").get<int>()));
            // The reason is shown whenever the field exists, even if empty, so the quotes in Step
            // wave_1 #3 '' mean an empty reason, while Completed wave_2 #3 has no such field.
            if (data.contains("fail_reason")) told.back() += " '" + data["fail_reason"].get<std::string>() + "'";
        }
        return told;
    }

    static void ExpectCommonFields(const json& event, const std::string& name) {
        SCOPED_TRACE(event.dump());
        EXPECT_EQ(event.at("isTutorial"), false);
        EXPECT_EQ(event.at("missionType"), "main");
        EXPECT_EQ(event.at("missionName"), "main_19");
        EXPECT_EQ(event.at("missionID"), "19");
        // -1 stands for a missing score: Started has none, Step has 1 and the others have 0.
        EXPECT_EQ(event.value("userScore", -1), name == "Started" ? -1 : name == "Step" ? 1 : 0);
        const json& gameplay = event["additionalData"].at("gameplay_data");
        EXPECT_EQ(gameplay.contains("win_streak"), name == "Step");
        EXPECT_EQ(gameplay.value("path_length", 0) > 0, name != "Started");
        EXPECT_TRUE(event["additionalData"].at("economy_data").contains("coin_spent"));
    }

    // Refers into the list that the next Missions() call replaces, so read it before then.
    const json& Data(int index, const char* record) const { return last.at(index).at("additionalData").at(record); }

    Reports analytics{session, "analytics.jsonl"};
    Reports attribution{session, "attribution.jsonl"};
    Reports events{session, "events.jsonl"};
    std::vector<json> last;
};

TEST_F(MissionEventsTest, AWonLevelIsAStartAStepForEachWaveAndACompletion) {
    Start(2);
    PlaceAnywhere(session, "slot:0");
    PlayWave();
    Play("tap Battle\nuntil panels has WinPanel within 60");
    EXPECT_THAT(Missions(),
                ElementsAre("Started wave_0 #3", "Step wave_1 #3 ''", "Step wave_2 #3 ''", "Completed wave_2 #3"));
    EXPECT_EQ(Data(0, "gameplay_data"), R"({"mechanic": [], "AverageUsedBlocks": 0})"_json);
    EXPECT_EQ(Data(3, "gameplay_data").at("current_Health"), Hearts());
    // A completed mission leaves no record for the next start to abandon.
    EXPECT_FALSE(settings::Has("had_previous_game"));

    Play("tap DoubleReward\nwait 3.5");
    const json reward = analytics.Take("EconomyEvent").at(0);
    EXPECT_EQ(reward.at("transaction").at("name"), "GoldCoinsDoubleWinReward");
    EXPECT_EQ(reward["additionalData"]["mission_data"]["mission_name"], "main_19");
    Play("tap NextLevel\nuntil level == 20");
    EXPECT_THAT(analytics.TakeNames(), ElementsAre("MissionStarted"));
    for (Reports* reports : {&attribution, &events}) {
        EXPECT_THAT(reports->TakeNames(), ElementsAre("level_complete_19", "watch_rewarded_1"));
    }
}

TEST_F(MissionEventsTest, QuittingJustAfterTheLastWaveCompletesTheLevelAndAbandonsNothing) {
    Start(1);
    PlaceAnywhere(session, "slot:0");
    // The quit falls between the win and its panel, so the completion cannot wait for the panel to
    // open.
    Play("tap Battle\nuntil phase == won within 60\nexpect panels lacks WinPanel");
    session.Quit();
    EXPECT_THAT(Missions(), ElementsAre("Started wave_0 #3", "Step wave_1 #3 ''", "Completed wave_1 #3"));
    session.Start();
    session.Wait(1);
    EXPECT_THAT(analytics.TakeNames(), ElementsAre("MissionStarted"));
}

TEST_F(MissionEventsTest, OnlyAFinalLossFailsAndARestartAbandons) {
    Start();
    PlaceAnywhere(session, "slot:0");
    PlayWave();
    LoseWave();
    Play("tap Revive\nwait 6");
    LoseWave();
    Play("tap TryAgain\nwait 2");
    // Wave 2 is lost twice, yet one Step and one Failed appear: the loss that was revived brings
    // no report of its own.
    EXPECT_THAT(Missions(),
                ElementsAre("Started wave_0 #3", "Step wave_1 #3 ''", "Step wave_2 #3 'Castle was destroyed'",
                            "Failed wave_2 #3 'Castle was destroyed'", "Started wave_0 #4"));
    EXPECT_EQ(Data(3, "gameplay_data").at("revive_count"), 1);
    EXPECT_THAT(attribution.TakeNames(), ElementsAre("watch_rewarded_1"));

    // Abandoning reports a Step for the unfinished wave first, although no wave was played in
    // attempt 4.
    Play("tap Settings\ntap RestartLevel\nwait 1");
    EXPECT_THAT(Missions(), ElementsAre("Step wave_1 #4 ''", "Abandoned wave_1 #4", "Started wave_0 #5"));
}

TEST_F(MissionEventsTest, ALevelLeftUnfinishedIsAbandonedAtTheNextStartFromWhatWasKept) {
    Start();
    PlaceAnywhere(session, "slot:0");
    MoneyData::Set(321);
    // Starting anew while #3 is unfinished abandons it from the kept records. The 321 coins, set
    // just before, show that the kept balance is the latest one.
    Start();
    EXPECT_THAT(Missions(),
                ElementsAre("Started wave_0 #3", "Step wave_1 #3 ''", "Abandoned wave_1 #3", "Started wave_0 #4"));
    EXPECT_EQ(Data(2, "economy_data"), R"({"coin_balance": 321, "coin_spent": 0})"_json);
    EXPECT_GT(Data(2, "gameplay_data").at("AverageUsedBlocks"), 0);

    // The two records serve different events: without the gameplay data the Step is told but not
    // the Abandoned, and without the step data neither is.
    settings::Delete("previous_gameplay_data");
    Start();
    EXPECT_THAT(Missions(), ElementsAre("Step wave_1 #4 ''", "Started wave_0 #5"));
    settings::Delete("previous_step_data");
    Start();
    EXPECT_THAT(Missions(), ElementsAre("Started wave_0 #6"));
}

TEST_F(MissionEventsTest, AResumedLevelGoesOnAsOneMissionAndADeclinedOneIsAbandoned) {
    // Ends the application, starts it again with the same four-wave lane and answers the offer to
    // go on.
    const auto comeBack = [&](const char* answer) {
        session.Quit();
        session.Start([] { UseEverywhere(Lane(2, 4)); });
        Play(fmt::format("wait 1\ntap {}\nwait 3", answer));
    };
    Start(4);
    PlaceAnywhere(session, "slot:0");
    PlayWave();
    comeBack("Resume");
    Play("tap Battle\nuntil wave == 3 within 60\nwait 2");
    comeBack("StartOver");
    // Resuming brings no second Started and keeps attempt #3; StartOver is what opens #4.
    EXPECT_THAT(Missions(), ElementsAre("Started wave_0 #3", "Step wave_1 #3 ''", "Step wave_2 #3 ''",
                                        "Step wave_2 #3 ''", "Abandoned wave_2 #3", "Started wave_0 #4"));
}

TEST_F(MissionEventsTest, BoostersAreReportedAsPowerUps) {
    Start();
    PlaceAnywhere(session, "slot:0");
    PlayWave();
    Play("tap NewBlock\nwait 1\ntap Battle\nwait 1\ntap Freeze\ntap CannonBoost");
    std::vector<json> expected;
    for (const char* name : {"Level 2 Cannon", "Freeze", "Canon Boost"}) {
        // Whole events are compared, so an extra field or a changed order fails as well. One wave
        // has been beaten by then, hence step 2.
        expected.push_back(R"({"event": "PowerUpUsed", "missionID": "19", "missionType": "main", "missionAttempt": 3,
                               "missionName": "main_19",
                               "additionalData": {"mission_data": {"step_count": 2, "step_name": "wave_2"}}})"_json);
        expected.back()["powerUpName"] = name;
    }
    EXPECT_EQ(analytics.Take("PowerUp"), expected);
}

TEST_F(MissionEventsTest, TheVideoCountLastsOneRunAndOutlivesAFailingService) {
    SetRemoteConfig(R"({"booster_with_money": true, "new_blocks_rv": true})");
    session.Set("NewCannon", 0);
    session.Set("EnoughFigures", 1);
    Start();
    MoneyData::Set(5000);
    Play("tap Reroll\nwait 5");
    ASSERT_EQ(analytics.Take("RewardedVideo").size(), 1);
    // The reroll reports a rewarded video to analytics but does not add to the watch_rewarded
    // count.
    EXPECT_THAT(events.TakeNames(), IsEmpty());

    LocalAttribution::conditions.throws = true;
    ExpectExceptions(1);
    MoneyData::Set(0);
    Play("tap AddNewCannon\ntap RefillForVideo\nwait 6\nset NewCannon 0\ntap Settings\ntap RestartLevel\nwait 2");
    LocalAttribution::conditions = {};
    MoneyData::Set(5000);
    Play("tap AddNewCannon\ntap RefillForCoins\nwait 3\nset NewCannon 0");
    Start();
    MoneyData::Set(5000);
    Play("tap AddNewCannon\ntap RefillForCoins\nwait 3");
    // The first refill falls in the time when attribution throws, so that file lacks its entry,
    // but it was counted and the next one is 2 in both. RestartLevel keeps the count, while Start
    // begins again at 1. Refills for coins count too.
    EXPECT_THAT(events.TakeNames(), ElementsAre("watch_rewarded_1", "watch_rewarded_2", "watch_rewarded_1"));
    EXPECT_THAT(attribution.TakeNames(), ElementsAre("watch_rewarded_2", "watch_rewarded_1"));
}

}  // namespace
}  // namespace testing_support
