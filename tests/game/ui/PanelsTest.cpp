/*
 * Checks the panels around a battle: settings, notices, double speed, victory, defeat and the top
 * bar. Each test starts on level 5 with the free figures notice already seen. Win and Lose shorten
 * a battle by striking enemies or the castle directly, and the tests then tap the offers on the
 * panel that opens. Amounts are compared with the money held between the victory and its panel,
 * because the panel is what pays the reward.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "game/enemies/Enemy.h"
#include "game/flow/MoneyData.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/ui/GamePlayPanelUI.h"
#include "game/ui/WinPanelUI.h"
#include "services/local/LocalSuite.h"
#include "services/screen/ScreenManager.h"
#include "support/Finger.h"
#include "support/GameTest.h"

namespace game {
namespace {

class PanelsTest : public testing_support::GameTest {
protected:
    static constexpr int Level = 5;

    void SetUp() override {
        // Without this, Battle would open the FreeBlocks notice while figures are left on the
        // table.
        session.Set("BTN", 1);
        StartLevel(Level);
    }

    void StartBattle() {
        testing_support::PlaceAnywhere(session, "slot:0");
        Play("tap Battle\nexpect phase == battle");
    }

    void Lose() {
        // Takes all hearts at once, so no enemy has to reach the castle.
        Castle::GetDamage(Castle::FullHearts);
        Play("until panels has LosePanel within 5");
    }

    /// Strikes down every enemy as it appears, wave after wave.
    void Win() {
        StartBattle();
        ASSERT_TRUE(session.Until(
            [&] {
                // Goes through a copy, because a death may change the spawner's list during the
                // loop.
                for (const Ref<Enemy>& enemy : std::vector(EnemySpawner::enemies)) {
                    if (enemy) enemy->GetDamage(1e6f, BulletType::usual, false);
                }
                // Between two waves the phase returns to preparation, and the space key starts the
                // next one.
                if (playtest::Phase() == "preparation") session.PressKey(Key::Space);
                return playtest::Phase() == "won";
            },
            600));
    }

    static float Reward() { return static_cast<float>(EnemySpawner::GetWinMoneyAmount()); }

    static Object& WinPanel() {
        // Looks among the roots of the scene by name and throws if the panel is missing, so the
        // callers need no check for null.
        for (const Ref<Object>& root : SceneTree::Current().Roots()) {
            if (root->name == "WinPanel") return *root;
        }
        throw std::runtime_error("No win panel");
    }

    /// As a player who taps when the pointer stands on that factor: the sweep stops there.
    void StopMultiplierAt(float factor) {
        Object& bar = *WinPanel().Find("Multiplier");
        float announced = 0;
        bar.Get<WinPanelMultiplierHandler>()->_onMultiplierChanged.Add(&bar, [&](float value) { announced = value; });
        // Waits until the sweep announces exactly this factor, so it has to be one of the values
        // that the bar really passes through.
        ASSERT_TRUE(session.Until([&] { return announced == factor; }, 3));
        bar.Get<Animator>()->SetFloat("Speed", 0);
        bar.Get<WinPanelMultiplierHandler>()->_onMultiplierChanged.RemoveOwner(&bar);
    }
};

TEST_F(PanelsTest, NeitherTapNorKeyStartsABattleUnderTheLockOrAPanel) {
    const Vec2 button = GamePlayPanelUI::Instance->_battleBtn->Position();
    // No figure stands on the board yet, so neither the tap nor the key may start the battle.
    session.Tap(button);
    Play("key space\nexpect phase == preparation");

    testing_support::PlaceAnywhere(session, "slot:0");
    Play("tap Settings\nkey space\nexpect phase == preparation\nexpect speed == 0");
    // The second space comes during the battle and must not call the next wave.
    Play("tap CloseSettings\nkey space\nexpect phase == battle\nkey space\nexpect wave == 1");
}

TEST_F(PanelsTest, TheWarningAboutFreeFiguresComesOnce) {
    // Undoes what SetUp stored, so that the notice comes once more.
    settings::Delete("BTN");
    testing_support::PlaceAnywhere(session, "slot:0");
    Play(R"(tap Battle
            expect panels has FreeBlocks
            expect phase == preparation
            tap FreeBlocksOk
            tap Battle
            expect phase == battle)");
}

TEST_F(PanelsTest, DoubleSpeedIsFreeOnceThenCostsAVideoAndARefusalDoesNotPause) {
    Play("tap Speed\nexpect speed == 2\ntap Speed\nexpect speed == 1\ntap Speed");
    EXPECT_EQ(GamePlayPanelUI::Instance->_speedUpTimerText->text, "15:00");
    session.Quit();
    // The budget is 15:00, or 900 s, so 898 used seconds leave 2. The battle therefore falls back
    // to speed 1 within the 2.2 s waited below.
    session.Set("Speed2xTime", 898.0f);
    StartLevel(Level);
    Play("expect speed == 2");
    StartBattle();
    Play("wait 2.2\nexpect speed == 1\nexpect setting:SpeedUp == 0");

    // Three outcomes in turn: no video is available, the video is closed early, and it is watched
    // to the end. Only the last gives double speed.
    LocalSuite::conditions.refusesVideos = true;
    Play("tap Speed\nexpect speed == 1");
    LocalSuite::conditions.refusesVideos = false;
    Play("tap Speed\ntap VideoClose\nwait 0.2\nexpect speed == 1");
    Play("tap Speed\nwait 3.5\nexpect speed == 2");
}

TEST_F(PanelsTest, DoubleSpeedDoesNotComeBackWithoutItsBudget) {
    session.Quit();
    // The last speed is stored without any time left for it, so the level must start at normal
    // speed.
    session.Set("LastGameSpeed", 1);
    StartLevel(Level);
    Play("expect speed == 1");
}

TEST_F(PanelsTest, AWinPaysOnceForEachOfferAndRaisesTheLevelOnce) {
    Win();
    // Read before the panel opens, as opening it pays the first reward.
    const float before = MoneyData::Amount();
    Play("until panels has WinPanel\nexpect setting:Level == 6");
    EXPECT_EQ(MoneyData::Amount(), before + Reward());

    Play("tap DoubleReward\nwait 3.5\nexpect controls lacks DoubleReward");
    EXPECT_EQ(MoneyData::Amount(), before + 2 * Reward());
    Play("tap MultiplyReward\nwait 3.5\nexpect controls lacks MultiplyReward");
    // The multiplier is wherever the sweep stands, so just a lower bound is certain: it adds at
    // least one more reward.
    EXPECT_GE(MoneyData::Amount(), before + 3 * Reward());
    Play("tap NextLevel\nuntil level == 6 within 1\nexpect setting:Level == 6");
}

// The read-out shows what the level has paid in all, so that the second offer never lowers it, with the one coin of
// the panel before it.
TEST_F(PanelsTest, TheWinPanelShowsAllThatTheOffersPaidInEitherOrder) {
    const std::vector<std::string> offers{"MultiplyReward", "DoubleReward"};
    for (const auto& order : {offers, std::vector(offers.rbegin(), offers.rend())}) {
        SCOPED_TRACE(order.front() + " first");
        Win();
        const float before = MoneyData::Amount();
        Play("until panels has WinPanel\nwait 2");
        // Fixes the factor at 3, which makes the sums below exact.
        StopMultiplierAt(3);
        const Ref<Label> amount = WinPanel().Find("Amount")->Get<Label>();
        std::vector<float> shown{std::stof(amount->text)};
        for (const std::string& offer : order) {
            Play("tap " + offer + "\nwait 3.5\nexpect controls lacks " + offer);
            // Markup in the text would also break the conversion to a number in the next line.
            EXPECT_THAT(amount->text, testing::Not(testing::HasSubstr("sprite")));
            shown.push_back(std::stof(amount->text));
            EXPECT_EQ(shown.back(), MoneyData::Amount() - before);
        }
        // The doubling adds one reward and the factor 3 adds two. Starting from 1, the read-out
        // goes 1, 2, 4 or 1, 3, 4 times the reward, depending on the order.
        const float first = order.front() == "DoubleReward" ? 2 : 3;
        EXPECT_EQ(shown, (std::vector{Reward(), first * Reward(), 4 * Reward()})) << amount->text;
        EXPECT_TRUE(WinPanel().Find("Reward")->Find("Coin")->IsActiveInHierarchy());
        session.Quit();
        // The win has raised the stored level, so the second order starts from level 5 again.
        StartLevel(Level);
    }
}

TEST_F(PanelsTest, QuittingBeforeThePanelOpensKeepsTheWin) {
    Win();
    // The panel has not paid yet, so the reward is still to be added.
    const float expected = MoneyData::Amount() + Reward();
    Play("expect panels lacks WinPanel\nrestart\nexpect level == 6");
    EXPECT_EQ(MoneyData::Amount(), expected);
}

TEST_F(PanelsTest, ALevelOffersTwoRevivesAndOnlyFinalLossesCount) {
    StartBattle();
    Lose();
    Play(R"(expect controls lacks Settings
            tap Revive
            tap VideoClose
            until panels has LosePanel within 1
            expect setting:LoseCount == 1)");
    for (int revive = 0; revive < 2; ++revive) {
        Play(
            "tap Revive\nuntil phase == preparation within 5\nexpect hearts == 10\nexpect setting:LoseCount == 0\ntap "
            "Battle");
        Lose();
    }
    // After two revives the third loss is final, and its count of 1 survives the new try.
    Play(R"(wait 1
            expect controls lacks Revive
            tap TryAgain
            until phase == preparation within 1
            expect figures.count == 0
            expect setting:LoseCount == 1)");
}

TEST_F(PanelsTest, ASwitchIsStoredAndShownAgainAfterARestart) {
    // The tap after the restart switches the music back to 1, which shows that it had stayed at 0.
    Play("tap Settings\nwait 0.3\ntap Music\nexpect setting:Music == 0\nrestart\ntap Settings\nwait 0.3\ntap Music");
    Play("expect setting:Music == 1");
}

TEST_F(PanelsTest, TheTopBarFollowsTheShapeOfTheScreenThereAndBack) {
    const Vec2 onPhone = playtest::ControlPoint("Settings").value();
    screen::SetSize({3840, 1920});
    session.Step(2);
    EXPECT_EQ(ScreenManager::Instance->ScreenType(), ScreenType::Tablet);
    // Lies beyond the phone's whole width of 1080, so the button must have moved with the new
    // layout.
    EXPECT_GT(playtest::ControlPoint("Settings").value().x, 1200);

    screen::SetSize({1080, 1920});
    session.Step(2);
    EXPECT_LT(glm::distance(playtest::ControlPoint("Settings").value(), onPhone), 0.1f);
}

}  // namespace
}  // namespace game
