/*
 * Fights whole waves on small lanes and follows them from the choice of a level record to the win
 * or loss. Most expectations rest on simple sums: the castle starts with 10 hearts and each enemy
 * that arrives costs one. Events count the wave ends, wins and losses, so a result reported twice
 * shows up as well as one that is missing. Waiting on the session goes on while the game's own
 * clock is stopped, and some tests depend on that difference.
 */
#include "game/figures/Figure.h"
#include "game/flow/LevelData.h"
#include "game/levels/Difficulty.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "playtest/FigureTargets.h"
#include "playtest/Stage.h"
#include "support/BattleTest.h"

namespace testing_support {
namespace {

class Waves : public BattleTest {
protected:
    /// The kinds in the order in which they came out, with the board cleared again afterwards.
    std::vector<EnemyType> SpawnOrder() {
        Spawner().StartWave();
        // Fifteen enemies 0.02 seconds apart need about 0.3 seconds, so a full Mixed(5) wave is
        // out by now.
        session.Wait(1);
        std::vector<EnemyType> order;
        order.reserve(EnemySpawner::enemies.size());
        for (const Ref<Enemy>& enemy : EnemySpawner::enemies) order.push_back(enemy->_type);
        // A loss followed by a revive brings the same wave back, so SpawnOrder can be called again
        // for the same wave.
        EventsManager::FireOnLose();
        Revive();
        return order;
    }

    // Gives each wave the same three kinds in equal numbers, so that a change in order or amount
    // can come only from the spawner.
    static LevelInfo Mixed(int amountOfEach) {
        LevelInfo level = Lane(0, 5);
        for (WaveInfo& wave : level.WaveInfos) {
            wave.entrances[0].SpawnInfos = {{{{EnemyType::Soldier0, amountOfEach},
                                              {EnemyType::Soldier1, amountOfEach},
                                              {EnemyType::Soldier4, amountOfEach}},
                                             0.02f,
                                             0}};
        }
        return level;
    }
};

TEST_F(Waves, LevelNumbersPickRecordsThatExist) {
    Load(Lane(1));
    const struct {
        // Up to the number of records, the index is the level less one. Beyond that an earlier
        // record is reused, such as index 50 for both 71 and 91 of 70. Level 0 gives the first
        // record.
        int records, level, index;
    } cases[] = {{70, 3, 2},   {70, 70, 69}, {70, 71, 50}, {70, 75, 46}, {70, 80, 51}, {70, 81, 36},
                 {70, 90, 66}, {70, 91, 50}, {40, 55, 39}, {40, 71, 39}, {40, 72, 21}, {40, 0, 0}};
    for (const auto& c : cases) {
        // Copies of one record will do, since just their number matters to the index.
        Spawner().SetLevel(std::vector(c.records, Spawner()._levelInfo));
        EXPECT_EQ(Spawner().IndexOfLevel(c.level), c.index) << "level " << c.level << " of " << c.records;
    }
}

TEST_F(Waves, AForcedLevelIsAppliedOnceAndABoardWithoutASizeIsTenByTen) {
    LevelInfo level = Lane(1);
    level.GridSize = {0, 0};
    Load(level);
    EXPECT_EQ(EnemySpawner::GetBorderSize(), Vec2(10, 10));

    const int forced = Spawner()._forceLevelTo;
    Spawner().OnForceLevelValueChange();
    Load(level);
    EXPECT_EQ(LevelData::Level(), forced);
    // The second load shows that the forced level was used up by the first.
    Load(level);
    EXPECT_EQ(LevelData::Level(), PlainLevel);
}

TEST_F(Waves, ALevelIsFoughtWaveByWaveAndWonOnce) {
    LevelInfo level = Lane(3);
    // The second wave sends 3 + 2 enemies. With the first wave's 3 that makes 8 in all, and the
    // hearts go from 10 to 7 and then to 2.
    level.WaveInfos[1].entrances.push_back(Entrance({0, 6}, 2));
    Load(level);
    ASSERT_TRUE(FightWave());
    EXPECT_EQ(Hearts(), 7);
    EXPECT_FALSE(Spawner().isWaveStarted);
    EXPECT_EQ(EnemySpawner::GetCurrentWaveEntrancesCount(), 2);

    bool decided = false;
    EventsManager::OnWinImmediate.Add(&Spawner(), [&] { decided = true; });
    Spawner().StartWave();
    ASSERT_TRUE(session.Until([&] { return decided; }));
    // The level is already decided, so this damage must neither cost hearts nor turn the win into
    // a loss.
    Castle::GetDamage(10);
    session.Wait(1.4f);
    // The win is announced some time after it is decided, so it must still be outstanding here.
    EXPECT_EQ(wins, 0);
    session.Wait(3);
    // One wave end for two waves: the last wave reports a win instead.
    EXPECT_EQ(std::tuple(waveEnds, wins, losses, Hearts()), std::tuple(1, 1, 0, 2));
    EXPECT_EQ(EnemySpawner::GetKilledEnemyCount(), 8);
    EXPECT_EQ(Spawner().shot, 0);
    EXPECT_EQ(EnemySpawner::CurrrentWave(), 3);
    EXPECT_EQ(EnemySpawner::GetStartIndexes().size(), 2u);
}

TEST_F(Waves, TheCastleCrumblesFallsAndIsRebuiltByARevive) {
    Load(Lane(30));
    Castle& castle = *Castle::Instance;
    // In order: the whole castle, the half destroyed one and the ruin. One of the three is shown
    // at a time.
    const auto looks = [&] {
        return std::tuple(castle.castleModel->IsActiveSelf(), castle.halfDestroyedCastle->IsActiveSelf(),
                          castle.destroyedCastle->IsActiveSelf());
    };
    Spawner().StartWave();
    ASSERT_TRUE(session.Until([] { return Hearts() == 6; }));
    EXPECT_EQ(looks(), std::tuple(true, false, false));
    ASSERT_TRUE(session.Until([] { return Hearts() == 5; }));
    EXPECT_EQ(looks(), std::tuple(false, true, false));
    ASSERT_TRUE(session.Until([&] { return losses > 0; }));
    EXPECT_EQ(looks(), std::tuple(false, false, true));
    EXPECT_EQ(TimeManager::Time(), 0);
    // A fallen castle takes no more damage: the hearts stay at 0 and the loss is not reported
    // again.
    Castle::GetDamage(1);
    EXPECT_EQ(std::tuple(losses, Hearts()), std::tuple(1, 0));

    Revive();
    session.Wait(3);
    EXPECT_EQ(looks(), std::tuple(true, false, false));
    // The waiting time shows that the rest of the 30 enemies do not keep coming after the revive.
    EXPECT_EQ(std::tuple(Hearts(), EnemiesList::EnemyCount(), waveEnds), std::tuple(10, 0, 0));
    EXPECT_EQ(EnemySpawner::CurrrentWave(), 1);
}

TEST_F(Waves, TheFallOfABonusCastleIsTheOnlyWin) {
    LevelInfo level = Lane(2, 1);
    level.IsBonusLevel = true;
    Load(level);
    EXPECT_GT(Hearts(), 1'000'000);
    // With one heart left, the first of the two enemies brings the castle down. The end of the
    // wave must not add a second win to that.
    Castle::Instance->SetHealth(1);
    Spawner().StartWave();
    session.Wait(15);
    EXPECT_EQ(std::tuple(wins, losses), std::tuple(1, 0));
}

TEST_F(Waves, ALevelNumberAlwaysGivesTheSameShuffledOrder) {
    Load(Mixed(5));
    const std::vector<EnemyType> order = SpawnOrder();
    ASSERT_EQ(order.size(), 15u);
    EXPECT_EQ(SpawnOrder(), order);
    // Another level number has to give another order, or a fixed order would pass as well.
    Load(Mixed(5), PlainLevel + 2);
    EXPECT_NE(SpawnOrder(), order);
}

TEST_F(Waves, TheDifficultyScalesSomeKindsInSomeWaves) {
    Load(Mixed(5));
    const struct {
        int wave;
        float ratio;
        // Half of 5 is rounded down to 2, and 5 times 1.2 is 6. Wave 1 is not scaled, and wave 4
        // scales the medium kind but not the small one.
        int small, medium;
    } cases[] = {{1, 0.5f, 5, 5}, {2, 0.5f, 2, 2}, {3, 1.2f, 6, 6}, {4, 0.5f, 5, 2}};
    for (const auto& c : cases) {
        Spawner().LoadWave(c.wave);
        // Set after the wave is loaded, so the amounts must be scaled no earlier than the start of
        // the wave.
        Difficulty::Instance->DifficultyRatio = c.ratio;
        const std::vector<EnemyType> order = SpawnOrder();
        EXPECT_EQ(std::ranges::count(order, EnemyType::Soldier0), c.small) << "wave " << c.wave;
        EXPECT_EQ(std::ranges::count(order, EnemyType::Soldier1), c.medium) << "wave " << c.wave;
        EXPECT_EQ(std::ranges::count(order, EnemyType::Soldier4), 5) << "wave " << c.wave;
    }
}

TEST_F(Waves, SpawningFollowsTheGameClock) {
    Load(Lane(20));
    FirstEnemy();
    TimeManager::Pause();
    // Three seconds pass for the session but none for the game, so no second enemy may appear.
    session.Wait(3);
    EXPECT_EQ(EnemiesList::EnemyCount(), 1);
    TimeManager::Resume();
    TimeManager::SpeedUp();
    session.Wait(1.1f);
    EXPECT_EQ(EnemiesList::EnemyCount(), 5);
}

TEST_F(Waves, ALateSpawnIsSkippedWhenItsRouteIsGone) {
    LevelInfo level = Lane(1);
    // The last argument keeps this entrance's second enemy back until the wave is over. Of three
    // enemies two arrive, which leaves 10 - 2 = 8 hearts.
    level.WaveInfos[0].entrances.push_back(Entrance({0, 6}, 2, 14));
    Load(level);
    ASSERT_TRUE(FightWave());
    EXPECT_FALSE(session.Until(EnemiesList::AnyEnemy, 10));
    EXPECT_EQ(Hearts(), 8);
}

TEST_F(Waves, AWaveStartedByKeyWalksAroundAFigureThatWasFloating) {
    constexpr int Post = 2;
    LevelInfo level = Lane(1);
    // A turn of the post at {3, 5} would need {2, 6}, {3, 6} and {4, 6}. The obstacle on the first
    // of these makes it float.
    level.Obstacles = {{2, 6}};
    Load(level);
    session.Wait(2);
    TableController::Instance->ClearTable();
    playtest::StandFigure(Figure::SingleCellID, {6, 9});
    const Ref<Figure> post = playtest::StandFigure(Post, {3, 5});
    session.Wait(1);
    session.Tap(playtest::GrabPoint(*post));
    session.Wait(1);
    ASSERT_FALSE(MyPath::IsBrickInList(post->GetObject()));
    // A figure that reaches the table has the route worked out again, now without the post.
    TableController::Instance->_figurePrefabList.at(0).Instantiate()->ToTable(false, false);
    TableController::Instance->ClearTable();
    session.Wait(0.5f);

    // The key has to put the post back on its cells and have the route worked out with it again,
    // as the last route ran without it.
    session.PressKey(Key::Space);
    ASSERT_TRUE(session.Until(EnemiesList::AnyEnemy, 5));
    const Ref<Enemy> enemy = EnemySpawner::enemies.at(0);
    float nearest = 100;
    ASSERT_TRUE(session.Until([&] {
        // The Ref turns false once the enemy is gone, so it is tested before its position is read.
        // The distance is taken to {3, 6}, the middle cell of the post.
        if (enemy) nearest = std::min(nearest, FlatDistance(enemy->Position(), Utils::PathToWorldPoint({3, 6})));
        return !enemy;
    }));
    EXPECT_GT(nearest, 1);
    // The enemy still reached the castle, so the way round was open and it was not simply stopped
    // by the post.
    EXPECT_EQ(Hearts(), 9);
}

}  // namespace
}  // namespace testing_support
