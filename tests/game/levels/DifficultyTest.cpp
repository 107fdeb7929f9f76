/*
 * Checks the ratio that makes waves harder or easier, from failed attempts and win streaks before
 * a level to the hearts left after each wave. FirstRatio swaps the scene's components for ones
 * with known tables, so the expected numbers do not depend on shipped settings. It has to run
 * after Load, as it replaces what the loaded scene contains.
 */
#include "engine/storage/Settings.h"
#include "game/flow/Constants.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/Difficulty.h"
#include "game/levels/ReduceDifficulty.h"
#include "services/boot/Variant.h"
#include "support/BattleTest.h"

namespace testing_support {
namespace {

constexpr int EasyLevel = 25;

class DifficultyInPlay : public BattleTest {
protected:
    // Goes through Instance each time, because FirstRatio replaces the component.
    static float Ratio() { return Difficulty::Instance->DifficultyRatio; }

    void EndWaveWith(int hearts) {
        // The lanes used here send no enemies, so the castle ends the wave with exactly these
        // hearts.
        Castle::Instance->SetHealth(hearts);
        ASSERT_TRUE(FightWave());
    }

    /// Other components, on tables of their own, take the place of the scene's.
    float FirstRatio(int level, int failedAttempts, int streak) {
        Difficulty::Instance->GetObject().Destroy();
        // Lets the destroyed component go before its successor is made. The level, attempts and
        // streak are also written first, so that the new components start from them.
        session.Step();
        LevelData::SetLevel(level);
        GameManager::Level = level;
        Constants::SetLoseCount(failedAttempts);
        settings::SetInt("win_streak", streak);
        Instantiate("Difficulty", [](Object& root) {
            auto& difficulty = root.Add<Difficulty>();
            difficulty.Difficulties = {{LevelData::GetLevelDifficulty(), 0.1f, 1.15f}};
            auto& reduce = root.Add<ReduceDifficulty>();
            reduce.Difficulty = difficulty;
            reduce.stats = {{LevelData::GetLevelDifficulty(), {{2, 10}, {3, 30}, {5, 60}}, {{2, 5}}}};
        });
        session.Step(3);
        return Ratio();
    }
};

TEST_F(DifficultyInPlay, FailedAttemptsLowerItAndAStreakRaisesIt) {
    Load(Lane(0));
    const struct {
        int level, failedAttempts, streak;
        // Three failed attempts at level 5 take off 30 percent, giving 0.7. From level 30 the
        // second list applies, so two attempts take 5 percent instead of 10. A streak of 5 adds
        // 0.2 from level 15 on, as in 0.5 + 0.2 = 0.7 at level 20.
        float ratio;
    } cases[] = {{4, 3, 0, 1},     {5, 3, 0, 0.7f},  {29, 2, 0, 0.9f}, {30, 2, 0, 0.95f}, {20, 4, 0, 1},
                 {20, 6, 0, 0.5f}, {20, 6, 5, 0.7f}, {15, 0, 5, 1.2f}, {15, 0, 4, 1},     {14, 0, 9, 1}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FirstRatio(c.level, c.failedAttempts, c.streak), c.ratio)
            << "level " << c.level << ", " << c.failedAttempts << " failed, streak " << c.streak;
    }
}

TEST_F(DifficultyInPlay, WellDefendedWavesRaiseItUntilARevive) {
    Load(Lane(0, 7), EasyLevel);
    FirstRatio(EasyLevel, 0, 5);
    ASSERT_EQ(Difficulty::Instance->Type(), DifficultyType::Easy);
    // The streak starts it at 1.2. Nine hearts add 0.1, the next nine stop at 1.35, which is 1.15
    // plus the streak's 0.2, eight fall back to 1.2 and ten add 0.1 again.
    for (const auto& [hearts, ratio] : {std::pair(9, 1.3f), {9, 1.35f}, {8, 1.2f}, {10, 1.3f}}) {
        EndWaveWith(hearts);
        EXPECT_FLOAT_EQ(Ratio(), ratio);
    }
    Castle::GetDamage(10);
    EXPECT_EQ(settings::GetInt("win_streak"), 0);
    Revive();
    EndWaveWith(10);
    EXPECT_FLOAT_EQ(Ratio(), 1);
    EXPECT_TRUE(Difficulty::Instance->HadWinStreak);
}

TEST_F(DifficultyInPlay, VariantBNeitherAdaptsNorCountsWins) {
    for (const bool isB : {false, true}) {
        Load(Lane(0), EasyLevel);
        Variant::IsB = isB;
        FirstRatio(EasyLevel, 2, 5);
        EndWaveWith(10);
        // Two failed attempts and the streak give 1 - 0.1 + 0.2 = 1.1, and the full castle adds
        // 0.1. In variant B none of this applies.
        EXPECT_FLOAT_EQ(Ratio(), isB ? 1 : 1.2f);
        Spawner().StartWave();
        ASSERT_TRUE(session.Until([&] { return wins > 0; }));
        EXPECT_EQ(settings::GetInt("win_streak"), isB ? 5 : 6);
    }
}

}  // namespace
}  // namespace testing_support
